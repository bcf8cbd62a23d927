/*
 * Drives the composer from typing to sending: the query yields suggestions, a picked one becomes
 * the recipient, and send() passes the text to QuickSender for the current channel. Every change
 * goes out through the one changed() signal, so a handler sees the whole state as possibly new.
 * While a send is under way m_sending blocks a second one, and the completion handler clears it
 * and sets the status.
 */
#include "Widgets/Contacts/QuickSendModel.h"

#include <QPointer>

#include "Support/TextTrim.h"
#include "Widgets/Contacts/QuickSender.h"

QuickSendModel::QuickSendModel(QObject *parent)
    : QuickSendModel(&ContactDirectory::shared(), parent)
{
}

QuickSendModel::QuickSendModel(const ContactDirectory *directory, QObject *parent)
    : QObject(parent)
    , m_directory(directory)
{
    connect(directory, &ContactDirectory::entriesChanged, this, &QuickSendModel::changed);
}

void QuickSendModel::setChannel(Channel channel)
{
    if (m_channel == channel)
        return;
    m_channel = channel;
    emit changed();
}

void QuickSendModel::setQuery(const QString &query)
{
    if (m_query == query)
        return;
    m_query = query;
    emit changed();
}

void QuickSendModel::setSubject(const QString &subject)
{
    if (m_subject == subject)
        return;
    m_subject = subject;
    emit changed();
}

void QuickSendModel::setText(const QString &text)
{
    if (m_text == text)
        return;
    m_text = text;
    emit changed();
}

bool QuickSendModel::canSend() const
{
    return m_recipient && !m_text.trimmed().isEmpty() && !m_sending;
}

// An address is accepted on both channels, a phone number only for messages. "+49 30 123456" has
// ten numerals and otherwise only allowed signs, so it counts as a number; "12345" has too few.
std::optional<ContactTarget> QuickSendModel::typedTarget(const QString &query, Channel channel)
{
    const QString typed = trimBlanks(query);
    const bool email = typed.contains(QLatin1Char('@')) && typed.contains(QLatin1Char('.'));
    int numerals = 0;
    bool phoneCharacters = true;
    for (char32_t c : typed.toUcs4()) {
        if (QChar::isNumber(c))
            ++numerals;
        else if (!QStringLiteral("+ ()-").contains(QChar(c)) || c > 0xFFFF)
            phoneCharacters = false;
    }
    const bool phone = numerals >= 6 && phoneCharacters;
    if (!email && !(phone && channel == Channel::message))
        return std::nullopt;
    // The typed form is kept alongside the value to send to, which for a number is its phoneDigits
    // form.
    return ContactTarget{typed, email ? typed : ContactDirectory::phoneDigits(typed), QStringLiteral("typed"), email};
}

QList<ContactTarget> QuickSendModel::suggestions() const
{
    QList<ContactTarget> found = m_directory->suggestions(m_query, m_channel == Channel::email);
    const std::optional<ContactTarget> typed = typedTarget(m_query, m_channel);
    if (!typed)
        return found;
    const QString text = trimBlanks(m_query);
    for (const ContactTarget &entry : found) {
        // A directory entry with the same value already covers what was typed, so it is not listed
        // twice.
        if (entry.value == text)
            return found;
    }
    // Goes to the front, so pickFirst() takes the typed target before the directory's matches.
    found.prepend(*typed);
    return found;
}

QVariantList QuickSendModel::suggestionMaps() const
{
    QVariantList out;
    for (const ContactTarget &target : suggestions())
        out.append(target.toMap());
    return out;
}

QuickSendModel::Field QuickSendModel::pick(const ContactTarget &target)
{
    m_recipient = target;
    // A phone number can't take mail, so the channel switches before the next field is chosen; the
    // answer is then the body, as only mail has a subject.
    if (!target.isEmail)
        m_channel = Channel::message;
    emit changed();
    return m_channel == Channel::email ? Field::subject : Field::body;
}

int QuickSendModel::pickFirst()
{
    const QList<ContactTarget> found = suggestions();
    if (found.isEmpty())
        return -1;
    return int(pick(found.first()));
}

void QuickSendModel::clearRecipient()
{
    m_recipient.reset();
    m_query.clear();
    emit changed();
}

void QuickSendModel::send()
{
    if (!m_recipient || m_sending)
        return;
    // These copies keep the send on one recipient, text and channel even if a handler of changed()
    // or a later edit alters the members.
    const ContactTarget recipient = *m_recipient;
    const QString text = m_text;
    const Channel channel = m_channel;
    // Set before changed() is emitted, so a handler that calls send() again is turned away by the
    // check above.
    m_sending = true;
    m_status.clear();
    emit changed();

    // The handler can run after the composer has closed and this model is gone; the QPointer is
    // then null and the result is dropped.
    QPointer<QuickSendModel> self(this);
    auto finished = [self, recipient, channel](bool ok) {
        if (!self)
            return;
        self->m_sending = false;
        self->m_statusOk = ok;
        if (ok) {
            if (channel == Channel::email)
                //: %1 is the recipient's name.
                self->m_status = tr("Handed to your mail app: send it from there. Recipient: %1").arg(recipient.name);
            else
                //: %1 is the recipient's name.
                self->m_status = tr("Handed to your phone app: send it from there. Recipient: %1").arg(recipient.name);
            // Only a success clears the texts; after a failure they stay, ready for another try.
            // The recipient stays in both cases.
            self->m_text.clear();
            self->m_subject.clear();
        } else {
            self->m_status = channel == Channel::email
                ? tr("Couldn't send. Check that a mail app is set up to open email links.")
                : tr("Couldn't send. Check that an app for text messages (sms: links) is installed, and that the "
                     "recipient is a phone number.");
        }
        emit self->changed();
    };
    if (channel == Channel::email)
        QuickSender::sendEmail(recipient.value, m_subject, text, finished);
    else
        QuickSender::sendMessage(recipient.value, text, finished);
}
