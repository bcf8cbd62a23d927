/*
 * Runs the chat with the language model: a question becomes a message, goes to the current
 * conversation, and comes back as streamed pieces followed by a final answer, which becomes the
 * next message. The conversation is created at the first question and kept until newChat drops it.
 * m_pending counts the open questions and drives the thinking state, while m_streaming holds the
 * unfinished answer. When the model is unavailable, the reason is given as a reply in the chat.
 */
#include "Widgets/Ask/AskAssistant.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QPointer>
#include <QUrl>

#include "Widgets/Ask/LocalLanguageModel.h"
#include "Platform/UrlOpener.h"
#include "Support/QmlSupport.h"
#include "Widgets/Ask/AskPrefs.h"
#include "Widgets/Ask/ChatMarkdown.h"

AskAssistant::AskAssistant(LanguageModel *model, QObject *parent)
    : QObject(parent)
    , m_model(model)
{
    // The starting point for updateReason, which signals just the differences from it.
    m_lastReason = unavailableText();
    // Limits how often the growing answer is redrawn. The first piece shows at once, those
    // arriving in the next 250 ms are gathered, and the timeout shows them together.
    m_streamingPause.setSingleShot(true);
    m_streamingPause.setInterval(250);
    connect(&m_streamingPause, &QTimer::timeout, this, [this] {
        if (m_streamingUnshown)
            showStreaming();
    });
}

AskAssistant::~AskAssistant() = default;

AskAssistant &AskAssistant::shared()
{
    static AskAssistant *instance = [] {
        // Passing no model makes model() fall back to the shared one. The application is the
        // parent and so deletes the assistant.
        auto *assistant = new AskAssistant(nullptr, QCoreApplication::instance());
        // A callback rather than a value, so the address is read from the preferences when the
        // model asks for it.
        LocalLanguageModel::shared().setAddressSource([] { return AskPrefs::shared().askServer(); });
        QObject::connect(&AskPrefs::shared(), &AskPrefs::askServerChanged, assistant, &AskAssistant::recheck);
        return assistant;
    }();
    return *instance;
}

AskAssistant *AskAssistant::create(QQmlEngine *, QJSEngine *)
{
    return qmlSingleton(shared());
}

QString AskAssistant::instructions()
{
    return QStringLiteral("You are a concise, helpful assistant inside Tamsel, a desktop dock app. "
                          "Answer briefly and in the same language as the question.");
}

LanguageModel &AskAssistant::model() const
{
    return m_model ? *m_model : LanguageModel::shared();
}

std::optional<QString> AskAssistant::unavailableReason() const
{
    // Without a default case, the compiler can warn when a new availability value is not handled.
    switch (model().availability()) {
    case LanguageModel::Availability::available:
        return std::nullopt;
    case LanguageModel::Availability::noModel:
        return tr("Ask needs an on-device language model, and none is installed.");
    case LanguageModel::Availability::deviceNotEligible:
        return tr("This computer can't run the on-device language model.");
    case LanguageModel::Availability::notEnabled:
        return tr("Turn on the on-device language model in its settings to use Ask.");
    case LanguageModel::Availability::notReady:
        return tr("The on-device language model is still getting ready. Try again in a little while.");
    case LanguageModel::Availability::otherReason:
        break;
    }
    return tr("The on-device language model isn't available right now.");
}

void AskAssistant::recheck()
{
    updateReason();
    // The reason is updated from what is already known first, and again once the refresh has
    // finished.
    model().refresh(this, [this] { updateReason(); });
}

void AskAssistant::updateReason()
{
    const QString reason = unavailableText();
    if (reason != m_lastReason) {
        m_lastReason = reason;
        emit unavailableReasonChanged();
    }
}

QVariantList AskAssistant::messageList() const
{
    QVariantList list;
    for (const ChatMessage &message : m_messages) {
        list.append(QVariantMap{{QStringLiteral("id"), message.id.toString(QUuid::WithoutBraces)},
                                {QStringLiteral("fromUser"), message.fromUser},
                                {QStringLiteral("text"), message.text},
                                {QStringLiteral("richText"), ChatMarkdown::toRichText(message.text)}});
    }
    return list;
}

QString AskAssistant::streamingRichText() const
{
    return ChatMarkdown::toRichText(m_streaming);
}

void AskAssistant::append(bool fromUser, const QString &text)
{
    m_messages.append(ChatMessage{QUuid::createUuid(), fromUser, text});
    emit messagesChanged();
}

void AskAssistant::ask(const QString &question)
{
    // The question is added before the checks, so it stands in the chat above a refusal too.
    append(true, question);
    updateReason();
    if (const auto reason = unavailableReason()) {
        append(false, *reason);
        return;
    }
    // Later questions reuse the conversation, so it is made just once per chat.
    if (!m_session)
        m_session = model().makeConversation(instructions());
    if (!m_session) {
        append(false, tr("Ask isn't available."));
        return;
    }
    // Counted before respond is called, so an answer delivered during that call already finds its
    // question pending. The signal marks the step from 0 to 1.
    if (m_pending++ == 0)
        emit isThinkingChanged();
    // The answer belongs to the conversation it was asked in; after "New chat" it is dropped.
    const std::weak_ptr<LanguageModel::Conversation> askedIn = m_session;
    // The weak pointer lets the callbacks recognise their conversation without keeping it alive; a
    // dropped or replaced one fails this test.
    const auto current = [this, askedIn] {
        const auto session = askedIn.lock();
        return session && session == m_session;
    };
    m_session->respond(
        question, this,
        [this, current](const LanguageModel::Answer &answer) {
            if (current()) {
                if (answer.text)
                    append(false, *answer.text);
                else
                    //: %1 is an error message, a whole sentence.
                    append(false, tr("Sorry, I couldn't answer that: %1").arg(answer.error));
            }
            // Comes after the append, so the finished message is in the list before the streamed
            // text disappears.
            endThinking();
        },
        [this, current](const QString &piece) {
            if (!current())
                return;
            // Caps the streamed text: with room for 3 more characters, a piece of 10 adds its
            // first 3, and a full text takes nothing more.
            m_streaming += piece.left(LanguageModel::maxAnswerLength - m_streaming.size());
            if (m_streamingPause.isActive())
                m_streamingUnshown = true;
            else
                showStreaming();
        });
}

void AskAssistant::showStreaming()
{
    // The flag is cleared and the pause restarted before the signal, so a piece that arrives from
    // now on waits for the next timeout.
    m_streamingUnshown = false;
    m_streamingPause.start();
    emit streamingTextChanged();
}

void AskAssistant::endThinking()
{
    // Stopping the timer and clearing the flag keeps an old timeout from showing the text of the
    // next answer.
    m_streamingPause.stop();
    m_streamingUnshown = false;
    if (!m_streaming.isEmpty()) {
        m_streaming.clear();
        emit streamingTextChanged();
    }
    // The check above zero keeps the count from going negative when stop or newChat has already
    // settled it.
    if (m_pending > 0 && --m_pending == 0)
        emit isThinkingChanged();
}

void AskAssistant::stop()
{
    if (!m_session || m_pending == 0)
        return;
    m_session->cancel();
    // What was streamed so far is kept as a message, which must happen before endThinking clears
    // it.
    if (!m_streaming.isEmpty())
        append(false, m_streaming);
    // Set to 1 so that endThinking brings the count to zero and signals once, however many
    // questions were open. The conversation itself stays for the next question.
    m_pending = 1;
    endThinking();
}

void AskAssistant::newChat()
{
    // Like stop, but the partial answer is thrown away with the chat.
    if (m_session && m_pending > 0) {
        m_session->cancel();
        m_pending = 1;
        endThinking();
    }
    // From here on the callbacks of the old conversation no longer count as current, so their text
    // is dropped.
    m_session.reset();
    if (m_messages.isEmpty())
        return;
    m_messages.clear();
    emit messagesChanged();
}

bool AskAssistant::send(const QString &prompt)
{
    const QString question = prompt.trimmed();
    // Tells the caller that a blank prompt was not sent; true means it was handed to ask, even if
    // the reply is a refusal.
    if (question.isEmpty())
        return false;
    ask(question);
    return true;
}

void AskAssistant::openLink(const QString &link)
{
    // Links come out of the chat's text, so one that is no web link is ignored without a message.
    if (ChatMarkdown::isWebLink(link))
        UrlOpener::shared().openWebLink(QUrl(link));
}
