#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// An on-device language model: whether it can be used now, and conversations with it that
// remember their earlier turns and answer one reply per prompt, in pieces as it is written.
class LanguageModel
{
public:
    enum class Availability {
        available,
        noModel,           // nothing to run on this system
        deviceNotEligible, // this computer can't run it
        notEnabled,        // turned off by the user
        notReady,          // still being set up
        otherReason,
    };

    // One answer: the reply's text, or the readable description of an error.
    struct Answer
    {
        std::optional<QString> text;
        QString error;
    };

    class Conversation
    {
    public:
        virtual ~Conversation() = default;
        // Answers later, on this thread, unless `context` is gone first: `piece` with each part
        // of the reply as it is written (a model that writes it whole may never call it), then
        // `done` with the whole reply.
        virtual void respond(const QString &prompt, QObject *context,
                             std::function<void(const Answer &)> done,
                             std::function<void(const QString &piece)> piece) = 0;
        // Stops every reply on its way; their `done` never runs. What was answered so far is
        // not remembered unless it was a whole reply.
        virtual void cancel() = 0;
    };

    // The longest reply kept or shown; a model that writes more is cut off there.
    static constexpr qsizetype maxAnswerLength = 256 * 1024;

    virtual ~LanguageModel() = default;

    // Asked afresh on every call; cheap and never blocking.
    virtual Availability availability() const = 0;
    // Looks again whether the model can be used, without blocking; `checked` runs afterwards
    // on this thread unless `context` is gone first.
    virtual void refresh(QObject *context, std::function<void()> checked) = 0;
    // A new conversation following `instructions`; nothing unless available.
    virtual std::shared_ptr<Conversation> makeConversation(const QString &instructions) = 0;

    static LanguageModel &shared();
    // Tests swap in a fake; nullptr restores the real one. The caller keeps ownership.
    static void setShared(LanguageModel *model);
};
