/*
 * Queues each prompt with its callbacks so that a test decides when, and in what order, answers
 * arrive. A conversation adds an entry to the model's list, and the test calls write() or reply()
 * on that entry. Cancelling a conversation or destroying the context silences the entry but leaves
 * it in the list.
 */
#pragma once

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

#include "Widgets/Ask/LanguageModel.h"

// A model whose answers the test gives by hand: every prompt waits in `pending` until the test
// writes or answers it. Installs itself as the shared model for its lifetime.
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
        std::function<void(const QString &)> piece;
        // Shared by all copies of the entry, so one a test took earlier also sees a later cancel.
        std::shared_ptr<bool> cancelled = std::make_shared<bool>(false);

        void write(const QString &text) const
        {
            if (context && piece && !*cancelled)
                piece(text);
        }
        void answer(const QString &text) const { reply({text, {}}); }
        void fail(const QString &error) const { reply({std::nullopt, error}); }
        // Nothing marks the entry as answered: a second reply runs the callback again.
        void reply(const Answer &answer) const
        {
            if (context && done && !*cancelled)
                done(answer);
        }
    };

    FakeLanguageModel() { LanguageModel::setShared(this); }
    ~FakeLanguageModel() override { LanguageModel::setShared(nullptr); }

    Availability availability() const override { return state; }
    // Only counted; the callback is never run.
    void refresh(QObject *, std::function<void()>) override { ++refreshes; }

    std::shared_ptr<Conversation> makeConversation(const QString &instructions) override
    {
        if (state != Availability::available)
            return nullptr;
        this->instructions.append(instructions);
        // The size after the append is the number, so the first conversation is 1 and its
        // instructions are at index 0.
        return std::make_shared<FakeConversation>(this, int(this->instructions.size()));
    }

    Availability state = Availability::available;
    QList<QString> instructions; // one per conversation made
    QList<Pending> pending;
    int refreshes = 0;

private:
    class FakeConversation : public Conversation
    {
    public:
        FakeConversation(FakeLanguageModel *model, int number) : m_model(model), m_number(number) {}
        void respond(const QString &prompt, QObject *context, std::function<void(const Answer &)> done,
                     std::function<void(const QString &)> piece) override
        {
            // The prompt joins m_prompts only afterwards, so earlierPrompts leaves out the current
            // one: the second prompt sees just the first.
            m_model->pending.append({m_number, prompt, m_prompts, context, std::move(done), std::move(piece)});
            m_prompts.append(prompt);
        }
        void cancel() override
        {
            // The entries are const here, but the flag behind the pointer can still be set.
            for (const Pending &waiting : std::as_const(m_model->pending)) {
                if (waiting.conversation == m_number)
                    *waiting.cancelled = true;
            }
        }

    private:
        // Not owned: the model must outlive any use of its conversations.
        FakeLanguageModel *m_model;
        int m_number;
        QList<QString> m_prompts;
    };
};
