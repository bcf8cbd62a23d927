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
// A whole reply takes no longer than this, however steadily the server writes.
constexpr int kMaxReplyMs = 10 * 60 * 1000;
// An unended line or an answer past these sizes is not a chat reply.
constexpr qsizetype kMaxPending = 1024 * 1024;
constexpr qsizetype kMaxAnswer = LanguageModel::maxAnswerLength;
constexpr qsizetype kMaxErrorBody = 64 * 1024;
// The events of the longest answer take a few dozen bytes per word; a stream past this carries
// something else (empty events, say) and is ended.
constexpr qint64 kMaxStreamBytes = 32 * 1024 * 1024;
// Read at most this much in one go, so the UI thread keeps answering however fast bytes come;
// also what the network layer may hold for us unread.
constexpr qint64 kReadPiece = 256 * 1024;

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
    qint64 received = 0;
    bool readAgain = false;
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
    auto *deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    QObject::connect(deadline, &QTimer::timeout, exchange->listener, [self, exchange] {
        if (const auto conversation = self.lock())
            conversation->stopReading(exchange);
    });
    deadline->start(kMaxReplyMs);
    QObject::connect(reply, &QNetworkReply::readyRead, exchange->listener, [self, exchange] {
        if (const auto conversation = self.lock())
            conversation->read(exchange);
    });
    // The network layer holds at most this much unread for us, so a busy UI thread holds the
    // server back instead of taking its bytes into memory. Set once the headers are in: set
    // earlier, before the connection exists, the network layer forgets it.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, exchange->listener, [reply] {
        reply->setReadBufferSize(kReadPiece);
    });
    // Counted as the network layer takes the bytes in, however far behind the reading is.
    QObject::connect(reply, &QNetworkReply::downloadProgress, exchange->listener, [self, exchange](qint64 received, qint64) {
        if (received <= kMaxStreamBytes)
            return;
        exchange->received = received;
        if (const auto conversation = self.lock())
            conversation->stopReading(exchange);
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
    const QByteArray bytes = reply->read(kReadPiece);
    exchange->received += bytes.size();
    exchange->pending += bytes;
    if (reply->bytesAvailable() > 0 && !exchange->readAgain) {
        // The rest in later turns of the event loop.
        exchange->readAgain = true;
        const std::weak_ptr<LocalConversation> self = weak_from_this();
        QTimer::singleShot(0, exchange->listener, [self, exchange] {
            exchange->readAgain = false;
            if (const auto conversation = self.lock())
                conversation->read(exchange);
        });
    }
    if (!exchange->streamed) {
        // A whole answer or an error: read when it ends.
        if (exchange->pending.size() > kMaxErrorBody + kMaxAnswer)
            reply->abort();
        return;
    }
    const ChatServerAnswers::StreamPart part
        = ChatServerAnswers::readStream(exchange->pending, kMaxAnswer - exchange->answer.size());
    exchange->pending.remove(0, part.consumed);
    if (!part.text.isEmpty()) {
        exchange->answer += part.text;
        if (exchange->piece)
            exchange->piece(part.text);
    }
    if (part.error) {
        exchange->error = part.error->isEmpty() ? unreadable() : *part.error;
        reply->abort();
    } else if (part.done || part.full) {
        exchange->finished = true;
        reply->abort();
        end(exchange, {exchange->answer, {}});
    } else if (exchange->received > kMaxStreamBytes) {
        stopReading(exchange);
    } else if (exchange->pending.size() > kMaxPending) {
        exchange->error = unreadable();
        reply->abort();
    }
}

void LocalConversation::stopReading(const std::shared_ptr<Exchange> &exchange)
{
    if (exchange->finished)
        return;
    // What it said so far is the reply; a server that said nothing in all that is no chat server.
    if (exchange->answer.isEmpty()) {
        end(exchange, {std::nullopt, exchange->received > kMaxStreamBytes ? unreadable() : silent()});
        return;
    }
    end(exchange, {exchange->answer, {}});
}

void LocalConversation::finish(const std::shared_ptr<Exchange> &exchange)
{
    QNetworkReply *reply = exchange->reply;
    if (!reply || exchange->finished)
        return;
    if (reply->error() == QNetworkReply::NoError && reply->bytesAvailable() > kReadPiece) {
        // What is left is read a piece per turn of the event loop before the reply is judged.
        read(exchange);
        const std::weak_ptr<LocalConversation> self = weak_from_this();
        QTimer::singleShot(0, exchange->listener, [self, exchange] {
            if (const auto conversation = self.lock())
                conversation->finish(exchange);
        });
        return;
    }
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
