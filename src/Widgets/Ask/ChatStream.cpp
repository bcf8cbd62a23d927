#include "Widgets/Ask/ChatStream.h"

#include <QSslSocket>
#include <QTcpSocket>

#include <memory>

#include "Widgets/Ask/ChatServerAnswers.h"
#include "Widgets/Ask/LanguageModel.h"

namespace {

// A model may think a while before its first word; silence longer than this is a hang.
constexpr int kSilenceMs = 120000;
// A whole reply takes no longer than this, however steadily the server writes.
constexpr int kMaxReplyMs = 10 * 60 * 1000;
// What the socket holds unread: past it the server waits on the connection.
constexpr qint64 kReadBuffer = 64 * 1024;
// An unended line or an answer past these sizes is not a chat reply.
constexpr qsizetype kMaxPending = 1024 * 1024;
constexpr qsizetype kMaxAnswer = LanguageModel::maxAnswerLength;
constexpr qsizetype kMaxErrorBody = 64 * 1024;
// The events of the longest answer take a few dozen bytes per word; a stream past this carries
// something else (empty events, say) and is ended.
constexpr qint64 kMaxStreamBytes = 32 * 1024 * 1024;
// Text crosses to the UI thread at most this often.
constexpr int kPostMs = 200;

} // namespace

ChatStream::ChatStream(QObject *receiver, std::shared_ptr<Channel> channel, Request request,
                       std::function<void()> deliver)
    : m_receiver(receiver)
    , m_channel(std::move(channel))
    , m_request(std::move(request))
    , m_deliver(std::move(deliver))
{
}

ChatStream::~ChatStream()
{
    m_channel->reader = nullptr;
}

void ChatStream::start(QObject *worker, QObject *receiver, std::shared_ptr<Channel> channel,
                       Request request, std::function<void()> deliver)
{
    auto *stream = new ChatStream(receiver, std::move(channel), std::move(request), std::move(deliver));
    stream->moveToThread(worker->thread());
    // Held by the call until it runs: a call dropped as the thread ends deletes the stream with it.
    auto held = std::make_shared<std::unique_ptr<ChatStream>>(stream);
    QMetaObject::invokeMethod(worker, [held, worker] { held->release()->begin(worker); }, Qt::QueuedConnection);
}

void ChatStream::stop(QObject *worker, const std::shared_ptr<Channel> &channel)
{
    channel->cancelled = true;
    QMetaObject::invokeMethod(worker, [channel] {
        if (channel->reader)
            channel->reader->deleteLater();
    }, Qt::QueuedConnection);
}

void ChatStream::begin(QObject *worker)
{
    // Owned by the worker from here, so that whatever is still reading goes with the thread.
    setParent(worker);
    m_channel->reader = this;
    if (m_channel->cancelled) {
        deleteLater();
        return;
    }
    const bool secure = m_request.url.scheme() == QLatin1String("https");
    if (secure && !QSslSocket::supportsSsl()) {
        end(Ending::unreachable);
        return;
    }
    m_socket = secure ? new QSslSocket(this) : new QTcpSocket(this);
    m_socket->setReadBufferSize(kReadBuffer);
    m_silence = new QTimer(this);
    m_deadline = new QTimer(this);
    m_flush = new QTimer(this);
    for (QTimer *timer : {m_silence, m_deadline, m_flush})
        timer->setSingleShot(true);
    m_silence->setInterval(kSilenceMs);
    connect(m_silence, &QTimer::timeout, this, [this] {
        if (m_decoder.state() == HttpReplyDecoder::State::head)
            end(Ending::silent);
        else
            stopReading();
    });
    connect(m_deadline, &QTimer::timeout, this, &ChatStream::stopReading);
    connect(m_flush, &QTimer::timeout, this, &ChatStream::post);
    m_silence->start();
    m_deadline->start(kMaxReplyMs);

    const auto ask = [this] {
        const QUrl &url = m_request.url;
        QByteArray head = "POST " + url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment)
                          + " HTTP/1.1\r\nHost: " + url.toEncoded(QUrl::RemoveScheme | QUrl::RemovePath | QUrl::RemoveQuery
                                                                  | QUrl::RemoveFragment | QUrl::RemoveUserInfo).sliced(2)
                          + "\r\nContent-Type: application/json\r\nAccept: text/event-stream\r\n";
        if (!m_request.key.isEmpty())
            head += "Authorization: Bearer " + m_request.key + "\r\n";
        head += "Content-Length: " + QByteArray::number(m_request.body.size()) + "\r\nConnection: close\r\n\r\n";
        m_socket->write(head + m_request.body);
    };
    connect(m_socket, &QAbstractSocket::readyRead, this, &ChatStream::read);
    connect(m_socket, &QAbstractSocket::disconnected, this, &ChatStream::closed);
    connect(m_socket, &QAbstractSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        if (error == QAbstractSocket::RemoteHostClosedError)
            return; // the end of an answer that runs to the close; disconnected() follows
        if (m_ended)
            return;
        if (m_decoder.state() == HttpReplyDecoder::State::head)
            end(Ending::unreachable);
        else if (m_streamed)
            end(Ending::silent);
        else
            closed();
    });
    if (secure) {
        auto *ssl = static_cast<QSslSocket *>(m_socket);
        connect(ssl, &QSslSocket::encrypted, this, ask);
        ssl->connectToHostEncrypted(m_request.url.host(), quint16(m_request.url.port(443)));
    } else {
        connect(m_socket, &QAbstractSocket::connected, this, ask);
        m_socket->connectToHost(m_request.url.host(), quint16(m_request.url.port(80)));
    }
}

void ChatStream::read()
{
    if (m_ended)
        return;
    m_silence->start();
    const QByteArray bytes = m_socket->readAll();
    m_received += bytes.size();
    QByteArray body;
    m_decoder.feed(bytes, body);
    if (m_decoder.state() == HttpReplyDecoder::State::bad) {
        if (m_streamed || m_decoder.status() == 0)
            end(Ending::unreadable);
        else
            judge();
        return;
    }
    if (m_decoder.state() == HttpReplyDecoder::State::head)
        return;
    m_streamed = m_decoder.status() == 200 && m_decoder.header("content-type").startsWith("text/event-stream");
    if (m_streamed) {
        readStream(body);
        if (!m_ended && m_decoder.state() == HttpReplyDecoder::State::done)
            judge();
        return;
    }
    // A whole answer or an error: read when it ends.
    m_pending += body;
    if (m_pending.size() > kMaxErrorBody + kMaxAnswer)
        m_pending.truncate(kMaxErrorBody + kMaxAnswer);
    if (m_decoder.state() == HttpReplyDecoder::State::done || m_received > kMaxErrorBody + kMaxAnswer + kReadBuffer)
        judge();
}

void ChatStream::readStream(const QByteArray &body)
{
    m_pending += body;
    const ChatServerAnswers::StreamPart part = ChatServerAnswers::readStream(m_pending, kMaxAnswer - m_answered);
    m_pending.remove(0, part.consumed);
    pass(part.text);
    if (part.error) {
        if (part.error->isEmpty())
            end(Ending::unreadable);
        else
            end(Ending::message, *part.error);
    } else if (part.done || part.full) {
        end(Ending::answered);
    } else if (m_received > kMaxStreamBytes) {
        stopReading();
    } else if (m_pending.size() > kMaxPending) {
        end(Ending::unreadable);
    }
}

void ChatStream::closed()
{
    if (m_ended)
        return;
    if (m_decoder.state() != HttpReplyDecoder::State::done) {
        // Whatever the socket still holds belongs to the answer.
        if (m_socket->bytesAvailable() > 0) {
            read();
            if (m_ended)
                return;
        }
        m_decoder.close();
    }
    judge();
}

void ChatStream::judge()
{
    if (m_ended)
        return;
    const int status = m_decoder.status();
    if (status == 0) {
        end(Ending::unreachable);
        return;
    }
    if (m_streamed) {
        // A stream that ended without its closing event keeps what it said.
        end(m_answered > 0 && m_decoder.state() == HttpReplyDecoder::State::done ? Ending::answered
                                                                                  : Ending::unreadable);
        return;
    }
    if (status != 200) {
        const QString message = ChatServerAnswers::errorMessage(m_pending);
        end(message.isEmpty() ? Ending::status : Ending::message, message);
        return;
    }
    if (const auto whole = ChatServerAnswers::completion(m_pending)) {
        pass(whole->left(kMaxAnswer));
        end(Ending::answered);
        return;
    }
    end(Ending::unreadable);
}

void ChatStream::pass(const QString &text)
{
    if (text.isEmpty())
        return;
    m_answered += text.size();
    {
        QMutexLocker lock(&m_channel->mutex);
        m_channel->unsent += text;
        m_channel->text += text;
    }
    // The first words show at once, later ones gathered a few times a second.
    if (!m_sincePost.isValid() || m_sincePost.elapsed() >= kPostMs)
        post();
    else if (!m_flush->isActive())
        m_flush->start(int(kPostMs - m_sincePost.elapsed()));
}

void ChatStream::post()
{
    if (m_flush)
        m_flush->stop();
    m_sincePost.start();
    {
        QMutexLocker lock(&m_channel->mutex);
        if (m_channel->delivering)
            return; // the one on its way takes this text too
        m_channel->delivering = true;
    }
    QMetaObject::invokeMethod(m_receiver, m_deliver, Qt::QueuedConnection);
}

void ChatStream::stopReading()
{
    if (m_ended)
        return;
    // What it said so far is the reply; a server that said nothing in all that is no chat server.
    if (m_answered > 0)
        end(Ending::answered);
    else
        end(m_received > kMaxStreamBytes ? Ending::unreadable : Ending::silent);
}

void ChatStream::end(Ending ending, const QString &message)
{
    if (m_ended)
        return;
    m_ended = true;
    {
        QMutexLocker lock(&m_channel->mutex);
        m_channel->ended = true;
        m_channel->ending = ending;
        m_channel->message = message;
        m_channel->status = m_decoder.status();
    }
    post();
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->abort();
    }
    deleteLater();
}
