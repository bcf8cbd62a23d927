#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

#include "Widgets/Ask/LanguageModel.h"
#include "Widgets/Ask/ChatMessage.h"

class QJSEngine;
class QQmlEngine;

// The assistant chat: one conversation with the on-device model, kept in memory until "New
// chat", one question at a time, the reply shown as it is written. Where there is no usable
// model it says why.
class AskAssistant : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Each message as {id, fromUser, text, richText}.
    Q_PROPERTY(QVariantList messages READ messageList NOTIFY messagesChanged)
    Q_PROPERTY(int count READ count NOTIFY messagesChanged)
    Q_PROPERTY(bool isThinking READ isThinking NOTIFY isThinkingChanged)
    // The reply being written, until it is whole and joins the messages.
    Q_PROPERTY(QString streamingText READ streamingText NOTIFY streamingTextChanged)
    Q_PROPERTY(QString streamingRichText READ streamingRichText NOTIFY streamingTextChanged)
    // Empty when the model can be used. Asked afresh by recheck().
    Q_PROPERTY(QString unavailableReason READ unavailableText NOTIFY unavailableReasonChanged)

public:
    // nullptr: the shared model, looked up at each use. No default: QML must reach shared()
    // through create().
    explicit AskAssistant(LanguageModel *model, QObject *parent = nullptr);
    ~AskAssistant() override;

    static AskAssistant &shared();
    static AskAssistant *create(QQmlEngine *, QJSEngine *);

    // What every new conversation is told.
    static QString instructions();

    const QList<ChatMessage> &messages() const { return m_messages; }
    QVariantList messageList() const;
    int count() const { return int(m_messages.size()); }
    bool isThinking() const { return m_pending > 0; }
    const QString &streamingText() const { return m_streaming; }
    QString streamingRichText() const;
    bool hasConversation() const { return m_session != nullptr; }

    // Nothing when the model can be used now, else why not.
    std::optional<QString> unavailableReason() const;
    QString unavailableText() const { return unavailableReason().value_or(QString()); }
    // Reads the availability again, and has the model look again in the background (the tile
    // does when it is made, the panel when it opens).
    Q_INVOKABLE void recheck();

    // Appends the question and starts answering it; returns at once.
    Q_INVOKABLE void ask(const QString &question);
    // Empties the list and forgets the conversation; an answer still on its way is stopped.
    Q_INVOKABLE void newChat();
    // Stops the answer on its way; what it said so far stays as the reply.
    Q_INVOKABLE void stop();
    // The prompt field's Return: asks the trimmed text unless it is blank. True when the
    // field should empty.
    Q_INVOKABLE bool send(const QString &prompt);
    // A link in a bubble: web links only.
    Q_INVOKABLE void openLink(const QString &link);

signals:
    void messagesChanged();
    void isThinkingChanged();
    void streamingTextChanged();
    void unavailableReasonChanged();

private:
    LanguageModel &model() const;
    void append(bool fromUser, const QString &text);
    void updateReason();
    void endThinking();
    void showStreaming();

    LanguageModel *m_model = nullptr;
    QList<ChatMessage> m_messages;
    std::shared_ptr<LanguageModel::Conversation> m_session;
    int m_pending = 0;
    QString m_streaming;
    // The reply being written is drawn again at most this often, however fast its pieces come.
    QTimer m_streamingPause;
    bool m_streamingUnshown = false;
    QString m_lastReason;
};
