#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

#include "Platform/LanguageModel.h"
#include "Widgets/Ask/ChatMessage.h"

class QJSEngine;
class QQmlEngine;

// The assistant chat: one conversation with the on-device model, kept in memory until "New
// chat", answered one whole reply at a time. Where there is no usable model it says why.
class AskAssistant : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Each message as {id, fromUser, text, richText}.
    Q_PROPERTY(QVariantList messages READ messageList NOTIFY messagesChanged)
    Q_PROPERTY(int count READ count NOTIFY messagesChanged)
    Q_PROPERTY(bool isThinking READ isThinking NOTIFY isThinkingChanged)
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
    bool hasConversation() const { return m_session != nullptr; }

    // Nothing when the model can be used now, else why not.
    std::optional<QString> unavailableReason() const;
    QString unavailableText() const { return unavailableReason().value_or(QString()); }
    // Reads the availability again (the panel does when it opens).
    Q_INVOKABLE void recheck();

    // Appends the question and starts answering it; returns at once.
    Q_INVOKABLE void ask(const QString &question);
    // Empties the list and forgets the conversation; an answer still on its way is dropped.
    Q_INVOKABLE void newChat();
    // The prompt field's Return: asks the trimmed text unless it is blank. True when the
    // field should empty.
    Q_INVOKABLE bool send(const QString &prompt);
    // A link in a bubble: web links only.
    Q_INVOKABLE void openLink(const QString &link);

signals:
    void messagesChanged();
    void isThinkingChanged();
    void unavailableReasonChanged();

private:
    LanguageModel &model() const;
    void append(bool fromUser, const QString &text);

    LanguageModel *m_model = nullptr;
    QList<ChatMessage> m_messages;
    std::shared_ptr<LanguageModel::Conversation> m_session;
    int m_pending = 0;
    QString m_lastReason;
};
