#include "Platform/LocalConversation.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include "Platform/ChatServerAnswers.h"
#include "Platform/LocalEndpoint.h"
#include "Platform/LocalLanguageModel.h"

namespace {

// A model may think a while before its first word; silence longer than this is a hang.
constexpr int kSilenceMs = 120000;
// An unended line or an answer past these sizes is not a chat reply.
constexpr qsizetype kMaxPending = 1024 * 1024;
constexpr qsizetype kMaxAnswer = 256 * 1024;
constexpr qsizetype kMaxErrorBody = 64 * 1024;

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

struct LocalConversation::Exchange
{
    QPointer<QNetworkReply> reply;
    // Receives the reply's signals for us; deleting it leaves the reply's own wiring (its abort
    // among it) in place, which disconnect() on the reply would not.
    QPointer<QObject> listener;
    QPointer<QObject> context;
    std::function<void(const LanguageModel::Answer &)> done;
    std::function<void(const QString &)> piece;
    QString prompt;
    QByteArray pending; // bytes not yet read: the end of an event still coming
    QString answer;
    bool streamed = false;
    bool finished = false;
    std::optional<QString> error;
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

    if (!m_model || m_model->base().isEmpty()) {
        QTimer::singleShot(0, [self, exchange] {
            if (const auto conversation = self.lock())
                conversation->end(exchange, {std::nullopt, unreachable()});
        });
        return;
    }

    QJsonArray messages{message("system", m_instructions)};
    for (const Turn &turn : std::as_const(m_turns)) {
        messages.append(message("user", turn.prompt));
        messages.append(message("assistant", turn.answer));
    }
    messages.append(message("user", prompt));
    QJsonObject body{{QStringLiteral("messages"), messages}, {QStringLiteral("stream"), true}};
    if (!m_model->modelId().isEmpty())
        body.insert(QStringLiteral("model"), m_model->modelId());

    QNetworkRequest request(LocalEndpoint::chatUrl(m_model->base()));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    request.setRawHeader("Accept", "text/event-stream");
    // A redirect could lead off this computer.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(kSilenceMs);
    if (const QString key = m_model->key(); !key.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + key.toUtf8());
    QNetworkReply *reply = m_model->network()->post(request, QJsonDocument(body).toJson(QJsonDocument::Compact));
    exchange->reply = reply;
    exchange->listener = new QObject(reply);
    QObject::connect(reply, &QNetworkReply::readyRead, exchange->listener, [self, exchange] {
        if (const auto conversation = self.lock())
            conversation->read(exchange);
    });
    QObject::connect(reply, &QNetworkReply::finished, exchange->listener, [self, exchange] {
        if (const auto conversation = self.lock())
            conversation->finish(exchange);
    });
}

void LocalConversation::read(const std::shared_ptr<Exchange> &exchange)
{
    QNetworkReply *reply = exchange->reply;
    if (!reply || exchange->finished)
        return;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray type = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    exchange->streamed = status == 200 && type.startsWith("text/event-stream");
    exchange->pending += reply->readAll();
    if (!exchange->streamed) {
        // A whole answer or an error: read when it ends.
        if (exchange->pending.size() > kMaxErrorBody + kMaxAnswer)
            reply->abort();
        return;
    }
    const ChatServerAnswers::StreamPart part = ChatServerAnswers::readStream(exchange->pending);
    exchange->pending.remove(0, part.consumed);
    if (!part.text.isEmpty()) {
        exchange->answer += part.text;
        if (exchange->piece)
            exchange->piece(part.text);
    }
    if (part.error) {
        exchange->error = part.error->isEmpty() ? unreadable() : *part.error;
        reply->abort();
    } else if (part.done || exchange->answer.size() > kMaxAnswer) {
        exchange->finished = true;
        reply->abort();
        end(exchange, {exchange->answer, {}});
    } else if (exchange->pending.size() > kMaxPending) {
        exchange->error = unreadable();
        reply->abort();
    }
}

void LocalConversation::finish(const std::shared_ptr<Exchange> &exchange)
{
    QNetworkReply *reply = exchange->reply;
    if (!reply || exchange->finished)
        return;
    reply->deleteLater();
    if (exchange->error) {
        end(exchange, {std::nullopt, *exchange->error});
        return;
    }
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) {
        end(exchange, {std::nullopt, reply->error() == QNetworkReply::OperationCanceledError
                                                     || reply->error() == QNetworkReply::TimeoutError
                                             ? silent()
                                             : unreachable()});
        return;
    }
    if (reply->error() == QNetworkReply::NoError)
        read(exchange);
    if (exchange->finished)
        return;
    if (exchange->error) {
        end(exchange, {std::nullopt, *exchange->error});
        return;
    }
    const int code = status.toInt();
    if (code != 200) {
        const QString message = ChatServerAnswers::errorMessage(exchange->pending + reply->readAll());
        end(exchange, {std::nullopt, !message.isEmpty() ? message
                                                        //: %1 is an HTTP status number, such as 500.
                                                        : QCoreApplication::translate("LocalConversation", "The model server answered with status %1.").arg(code)});
        return;
    }
    if (exchange->streamed) {
        // A stream that ended without its closing event keeps what it said.
        if (!exchange->answer.isEmpty() && reply->error() == QNetworkReply::NoError)
            end(exchange, {exchange->answer, {}});
        else
            end(exchange, {std::nullopt, reply->error() == QNetworkReply::NoError
                                                 ? unreadable()
                                                 : silent()});
        return;
    }
    if (const auto whole = ChatServerAnswers::completion(exchange->pending)) {
        if (exchange->piece && !whole->isEmpty())
            exchange->piece(*whole);
        end(exchange, {*whole, {}});
        return;
    }
    end(exchange, {std::nullopt, unreadable()});
}

void LocalConversation::end(const std::shared_ptr<Exchange> &exchange, const LanguageModel::Answer &answer)
{
    exchange->finished = true;
    if (!m_exchanges.removeOne(exchange))
        return;
    delete exchange->listener;
    if (exchange->reply) {
        exchange->reply->abort();
        exchange->reply->deleteLater();
    }
    // Only whole replies are remembered, so a failed question leaves no trace in later ones.
    if (answer.text)
        m_turns.append({exchange->prompt, *answer.text});
    if (exchange->context && exchange->done)
        exchange->done(answer);
}

void LocalConversation::cancel()
{
    const QList<std::shared_ptr<Exchange>> exchanges = std::exchange(m_exchanges, {});
    for (const auto &exchange : exchanges) {
        exchange->finished = true;
        delete exchange->listener;
        if (QNetworkReply *reply = exchange->reply) {
            reply->abort();
            reply->deleteLater();
        }
    }
}
