/*
 * Collects translation requests so that a test decides when and how each one ends, through
 * `succeed`, `fail` or `reply` on the stored entry. Availability checks need no such step and
 * answer themselves from the `available` flag. The two are independent: `translate` queues a
 * request even when `available` is false.
 */
#pragma once

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>

#include "Platform/Translator.h"

// A translator the test answers by hand: each request waits in `requests`. Availability is
// answered on the event loop. Installs itself as the shared translator for its lifetime.
class FakeTranslator : public Translator
{
public:
    struct Request
    {
        QString text;
        QString target;
        QPointer<QObject> context;
        std::function<void(const Outcome &)> done;

        void succeed(const QString &translation) const { reply({translation, {}}); }
        void fail(const QString &error) const { reply({std::nullopt, error}); }
        void reply(const Outcome &outcome) const
        {
            // Nothing is called if the asker has been destroyed. The request stays in `requests`
            // after a reply, so indexes keep their meaning.
            if (context && done)
                done(outcome);
        }
    };

    FakeTranslator() { Translator::setShared(this); }
    ~FakeTranslator() override { Translator::setShared(nullptr); }

    void checkAvailability(QObject *context, std::function<void(bool)> done) override
    {
        ++checks;
        QPointer<QObject> guard(context);
        // The flag is copied at the time of the call, so changing `available` afterwards affects
        // only later checks. The answer is posted to `context` itself and runs on its thread's
        // event loop.
        QMetaObject::invokeMethod(
            context, [guard, done, available = this->available] {
                if (guard)
                    done(available);
            },
            Qt::QueuedConnection);
    }

    void translate(const QString &text, const QString &target, QObject *context,
                   std::function<void(const Outcome &)> done) override
    {
        requests.append({text, target, context, std::move(done)});
    }

    bool available = true;
    int checks = 0;
    QList<Request> requests;
};
