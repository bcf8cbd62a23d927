#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

#include "Widgets/Contacts/ContactDirectory.h"

// The quick-send composer's state: channel, recipient, texts, and the result of the last send.
// A new composer starts empty.
class QuickSendModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Channel channel READ channel WRITE setChannel NOTIFY changed)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY changed)
    Q_PROPERTY(QVariantMap recipient READ recipientMap NOTIFY changed)
    Q_PROPERTY(bool hasRecipient READ hasRecipient NOTIFY changed)
    Q_PROPERTY(QString subject READ subject WRITE setSubject NOTIFY changed)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY changed)
    Q_PROPERTY(bool isSending READ isSending NOTIFY changed)
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(bool statusOk READ statusOk NOTIFY changed)
    Q_PROPERTY(bool canSend READ canSend NOTIFY changed)
    Q_PROPERTY(QVariantList suggestions READ suggestionMaps NOTIFY changed)

public:
    enum class Channel { message, email };
    Q_ENUM(Channel)
    // Where the keyboard goes after a pick.
    enum class Field { recipient, subject, body };
    Q_ENUM(Field)

    explicit QuickSendModel(QObject *parent = nullptr);
    // Tests pass their own directory.
    explicit QuickSendModel(const ContactDirectory *directory, QObject *parent = nullptr);

    Channel channel() const { return m_channel; }
    void setChannel(Channel channel);
    QString query() const { return m_query; }
    void setQuery(const QString &query);
    const std::optional<ContactTarget> &recipient() const { return m_recipient; }
    bool hasRecipient() const { return m_recipient.has_value(); }
    QString subject() const { return m_subject; }
    void setSubject(const QString &subject);
    QString text() const { return m_text; }
    void setText(const QString &text);
    bool isSending() const { return m_sending; }
    QString status() const { return m_status; }
    bool statusOk() const { return m_statusOk; }
    bool canSend() const;

    QList<ContactTarget> suggestions() const;
    // Returns the field that takes the keyboard next.
    Field pick(const ContactTarget &target);
    Q_INVOKABLE int pickMap(const QVariantMap &target) { return int(pick(ContactTarget::fromMap(target))); }
    // Return in the recipient field: picks the first suggestion; -1 when there is none.
    Q_INVOKABLE int pickFirst();
    Q_INVOKABLE void clearRecipient();
    Q_INVOKABLE void send();

    // What the user typed, as a target of its own, when it looks like an address or a number.
    static std::optional<ContactTarget> typedTarget(const QString &query, Channel channel);

signals:
    void changed();

private:
    QVariantMap recipientMap() const { return m_recipient ? m_recipient->toMap() : QVariantMap(); }
    QVariantList suggestionMaps() const;

    const ContactDirectory *m_directory;
    Channel m_channel = Channel::message;
    QString m_query;
    std::optional<ContactTarget> m_recipient;
    QString m_subject;
    QString m_text;
    bool m_sending = false;
    QString m_status;
    bool m_statusOk = false;
};
