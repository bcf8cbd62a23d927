#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// An on-device language model: whether it can be used now, and conversations with it that
// remember their earlier turns and answer one whole reply per prompt.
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
        // Answers later, on this thread, unless `context` is gone first.
        virtual void respond(const QString &prompt, QObject *context,
                             std::function<void(const Answer &)> done) = 0;
    };

    virtual ~LanguageModel() = default;

    // Asked afresh on every call; cheap and never blocking.
    virtual Availability availability() const = 0;
    // A new conversation following `instructions`; nothing unless available.
    virtual std::shared_ptr<Conversation> makeConversation(const QString &instructions) = 0;

    static LanguageModel &shared();
    // Tests swap in a fake; nullptr restores the real one. The caller keeps ownership.
    static void setShared(LanguageModel *model);
};

// This system's model: Debian packages no local model runtime or weights, and fetching
// weights at run time is out of the question, so there is none.
class AbsentLanguageModel : public LanguageModel
{
public:
    Availability availability() const override { return Availability::noModel; }
    std::shared_ptr<Conversation> makeConversation(const QString &) override { return nullptr; }
};
