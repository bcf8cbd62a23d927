/*
 * Sends each question to the chat server with the turns before it and hands the reply back through
 * callbacks. respond() records an Exchange and starts a ChatStream; the worker fills the
 * exchange's channel, and deliver() empties it on the model's thread until the reply has ended.
 * end() then removes the exchange, remembers a whole reply and reports it. m_exchanges decides
 * what is still live: an exchange no longer in it can't report any more.
 */
#include "Widgets/Ask/LocalConversation.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include "Widgets/Ask/LocalEndpoint.h"
#include "Widgets/Ask/LocalLanguageModel.h"

namespace {

QString unreachable()
{
    return QCoreApplication::translate("LocalConversation", "The model server on this computer can't be reached.");
}

QString unreadable()
{
    return QCoreApplication::translate("LocalConversation", "The model server's answer can't be read.");
}

QString silent()
{
    return QCoreApplication::translate("LocalConversation", "The model server stopped answering.");
}

QJsonObject message(const char *role, const QString &content)
{
    return QJsonObject{{QStringLiteral("role"), QLatin1String(role)}, {QStringLiteral("content"), content}};
}

} // namespace

// What one question needs until it ends. The stream's callback holds it weakly, so a late delivery
// finds nothing once the exchange has left m_exchanges and its last user is gone.
struct LocalConversation::Exchange
{
    std::shared_ptr<ChatStream::Channel> channel = std::make_shared<ChatStream::Channel>();
    QPointer<QObject> worker;
    QPointer<QObject> context;
    std::function<void(const LanguageModel::Answer &)> done;
    std::function<void(const QString &)> piece;
    QString prompt;
};

LocalConversation::LocalConversation(LocalLanguageModel *model, const QString &instructions)
    : m_model(model)
    , m_instructions(instructions)
{
}

LocalConversation::~LocalConversation()
{
    cancel();
}

void LocalConversation::respond(const QString &prompt, QObject *context,
                                std::function<void(const LanguageModel::Answer &)> done,
                                std::function<void(const QString &piece)> piece)
{
    auto exchange = std::make_shared<Exchange>();
    exchange->context = context;
    exchange->done = std::move(done);
    exchange->piece = std::move(piece);
    exchange->prompt = prompt;
    m_exchanges.append(exchange);
    const std::weak_ptr<LocalConversation> self = weak_from_this();

    // The model may have been deleted, or a later look may have found no server ready, since this
    // conversation was made. The failure is reported from the event loop, so `done` doesn't run
    // inside respond().
    if (!m_model || m_model->base().isEmpty()) {
        QTimer::singleShot(0, [self, exchange] {
            if (const auto conversation = self.lock())
                conversation->end(exchange, {std::nullopt, unreachable()});
        });
        return;
    }

    // Two earlier turns make six messages: the instructions, two pairs and the new prompt.
    // Questions still being answered are not among them.
    QJsonArray messages{message("system", m_instructions)};
    for (const Turn &turn : std::as_const(m_turns)) {
        messages.append(message("user", turn.prompt));
        messages.append(message("assistant", turn.answer));
    }
    messages.append(message("user", prompt));
    QJsonObject body{{QStringLiteral("messages"), messages}, {QStringLiteral("stream"), true}};
    if (!m_model->modelId().isEmpty())
        body.insert(QStringLiteral("model"), m_model->modelId());

    exchange->worker = m_model->streamWorker();
    // The callback holds the conversation weakly, so a running stream doesn't keep it from being
    // destroyed and cancelling its replies. While a delivery runs, the locked pointers keep both
    // objects alive, even if a callback drops the caller's own reference.
    ChatStream::start(exchange->worker, m_model,  exchange->channel,
                      {LocalEndpoint::chatUrl(m_model->base()), QJsonDocument(body).toJson(QJsonDocument::Compact),
                       m_model->key().toUtf8()},
                      [self, weak = std::weak_ptr<Exchange>(exchange)] {
                          const auto conversation = self.lock();
                          const auto exchange = weak.lock();
                          if (conversation && exchange)
                              conversation->deliver(exchange);
                      });
}

void LocalConversation::deliver(const std::shared_ptr<Exchange> &exchange)
{
    ChatStream::Channel &channel = *exchange->channel;
    QString text;
    bool ended = false;
    {
        // Taking the text and clearing `delivering` under one lock leaves no gap in which new text
        // could count on this delivery. The callbacks run after the lock is released and don't
        // hold up the worker.
        QMutexLocker lock(&channel.mutex);
        text = std::exchange(channel.unsent, QString());
        ended = channel.ended;
        channel.delivering = false;
    }
    if (channel.cancelled)
        return;
    if (!text.isEmpty() && exchange->context && exchange->piece)
        exchange->piece(text);
    // If `piece` called cancel(), the exchange has left the list and end() below does nothing.
    if (!ended)
        return;
    using Ending = ChatStream::Ending;
    switch (channel.ending) {
    case Ending::answered:
        end(exchange, {channel.text, {}});
        break;
    case Ending::unreachable:
        end(exchange, {std::nullopt, unreachable()});
        break;
    case Ending::silent:
        end(exchange, {std::nullopt, silent()});
        break;
    case Ending::unreadable:
        end(exchange, {std::nullopt, unreadable()});
        break;
    case Ending::message:
        end(exchange, {std::nullopt, channel.message});
        break;
    case Ending::status:
        end(exchange, {std::nullopt,
                       //: %1 is an HTTP status number, such as 500.
                       QCoreApplication::translate("LocalConversation", "The model server answered with status %1.").arg(channel.status)});
        break;
    }
}

void LocalConversation::end(const std::shared_ptr<Exchange> &exchange, const LanguageModel::Answer &answer)
{
    // Lets each exchange end once at most, and not at all after cancel().
    if (!m_exchanges.removeOne(exchange))
        return;
    // Only whole replies are remembered, so a failed question leaves no trace in later ones.
    if (answer.text)
        m_turns.append({exchange->prompt, *answer.text});
    // Called last, so a question asked from within `done` already carries this turn.
    if (exchange->context && exchange->done)
        exchange->done(answer);
}

void LocalConversation::cancel()
{
    // The list is emptied first, so an end() still to come finds no exchange to report.
    const QList<std::shared_ptr<Exchange>> exchanges = std::exchange(m_exchanges, {});
    for (const auto &exchange : exchanges) {
        // There is no worker if the question was never sent or the worker is already deleted; the
        // flag alone then marks the exchange.
        if (exchange->worker)
            ChatStream::stop(exchange->worker, exchange->channel);
        else
            exchange->channel->cancelled = true;
    }
}
