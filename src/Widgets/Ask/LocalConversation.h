#pragma once

#include <QList>
#include <QPointer>
#include <QString>

#include <memory>

#include "Widgets/Ask/ChatStream.h"
#include "Widgets/Ask/LanguageModel.h"

class LocalLanguageModel;

// One conversation with a local chat server. The server keeps nothing between requests, so
// every question goes with the instructions and the earlier turns; answers arrive as
// server-sent events, read on the model's worker thread and passed on piece by piece.
class LocalConversation : public LanguageModel::Conversation,
                          public std::enable_shared_from_this<LocalConversation>
{
public:
    LocalConversation(LocalLanguageModel *model, const QString &instructions);
    ~LocalConversation() override;

    void respond(const QString &prompt, QObject *context,
                 std::function<void(const LanguageModel::Answer &)> done,
                 std::function<void(const QString &piece)> piece) override;
    void cancel() override;

private:
    struct Turn
    {
        QString prompt;
        QString answer;
    };
    struct Exchange;
    // Takes what the worker passed on; runs on this thread.
    void deliver(const std::shared_ptr<Exchange> &exchange);
    void end(const std::shared_ptr<Exchange> &exchange, const LanguageModel::Answer &answer);

    QPointer<LocalLanguageModel> m_model;
    QString m_instructions;
    QList<Turn> m_turns;
    QList<std::shared_ptr<Exchange>> m_exchanges;
};
