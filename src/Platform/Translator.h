#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// Offline translation of a text into a target language, its source language detected.
class Translator
{
public:
    // The translation, or a readable, localized description of why there is none.
    struct Outcome
    {
        std::optional<QString> text;
        QString error;
    };

    virtual ~Translator() = default;

    // Whether anything can be translated here at all. Answers later, on this thread, unless
    // `context` is gone first.
    virtual void checkAvailability(QObject *context, std::function<void(bool available)> done) = 0;

    // `target` is one of the panel's language identifiers ("en", "zh-Hans", …). Answers later,
    // on this thread, unless `context` is gone first.
    virtual void translate(const QString &text, const QString &target, QObject *context,
                           std::function<void(const Outcome &)> done) = 0;

    static Translator &shared();
    // Tests swap in a fake; nullptr restores the real one. The caller keeps ownership.
    static void setShared(Translator *translator);
};
