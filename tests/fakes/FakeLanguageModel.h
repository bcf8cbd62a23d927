#pragma once

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

#include "Platform/LanguageModel.h"

// A model whose answers the test gives by hand: every prompt waits in `pending` until the test
// answers it. Installs itself as the shared model for its lifetime.
class FakeLanguageModel : public LanguageModel
{
public:
    struct Pending
    {
        int conversation = 0; // which conversation was asked, counting from 1
        QString prompt;
        QList<QString> earlierPrompts; // what that conversation was asked before
        QPointer<QObject> context;
        std::function<void(const Answer &)> done;

        void answer(const QString &text) const { reply({text, {}}); }
        void fail(const QString &error) const { reply({std::nullopt, error}); }
        void reply(const Answer &answer) const
        {
            if (context && done)
                done(answer);
        }
    };

    FakeLanguageModel() { LanguageModel::setShared(this); }
    ~FakeLanguageModel() override { LanguageModel::setShared(nullptr); }

    Availability availability() const override { return state; }

    std::shared_ptr<Conversation> makeConversation(const QString &instructions) override
    {
        if (state != Availability::available)
            return nullptr;
        this->instructions.append(instructions);
        return std::make_shared<FakeConversation>(this, int(this->instructions.size()));
    }

    Availability state = Availability::available;
    QList<QString> instructions; // one per conversation made
    QList<Pending> pending;

private:
    class FakeConversation : public Conversation
    {
    public:
        FakeConversation(FakeLanguageModel *model, int number) : m_model(model), m_number(number) {}
        void respond(const QString &prompt, QObject *context,
                     std::function<void(const Answer &)> done) override
        {
            m_model->pending.append({m_number, prompt, m_prompts, context, std::move(done)});
            m_prompts.append(prompt);
        }

    private:
        FakeLanguageModel *m_model;
        int m_number;
        QList<QString> m_prompts;
    };
};
