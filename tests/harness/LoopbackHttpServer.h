/*
 * Accepts connections on a local port, gathers bytes per socket until a request is whole, records
 * it, and asks the responder what to do with it. `serve` does the reading and parsing, `answerOn`
 * carries out the answer, and `writeChunks` sends a piecewise body on timers. All of it is driven
 * by the event loop of the owning thread, so a client on that thread must not block while it
 * waits. Sockets left open on purpose are kept in `m_held` and aborted by the destructor.
 */
#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <functional>

// A tiny HTTP/1.1 server on 127.0.0.1 for tests: every request gets the answer that the
// responder returns for it. Requests are recorded in order, whole (method, target, headers,
// body). An answer can be late, never come, or be a closed connection.
class LoopbackHttpServer : public QObject
{
public:
    using Headers = QList<QPair<QByteArray, QByteArray>>;

    struct Request
    {
        QByteArray method;
        QUrl target;          // path and query
        QByteArray rawTarget; // exactly as sent
        QByteArray rawQuery;  // after "?", exactly as sent
        Headers headers;      // names in lower case
        QByteArray body;

        QByteArray header(const QByteArray &name) const
        {
            // The stored names are in lower case, so header("Content-Type") finds "content-type".
            // The first match wins when a header is repeated, and a missing header looks the same
            // as an empty one; `hasHeader` tells them apart.
            for (const auto &[key, value] : headers) {
                if (key == name.toLower())
                    return value;
            }
            return {};
        }
        bool hasHeader(const QByteArray &name) const
        {
            for (const auto &entry : headers) {
                if (entry.first == name.toLower())
                    return true;
            }
            return false;
        }
    };

    struct Answer
    {
        enum class Action { Respond, Hold, Close };

        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/json";
        Headers headers = {};
        // The delay comes before the action is looked at, so it also postpones a `Close`.
        int delayMs = 0;
        Action action = Action::Respond;
        // Sent after the body, one piece every chunkDelayMs, without a length: the answer then
        // ends when the connection closes (after the last piece, unless holdOpen).
        QList<QByteArray> chunks = {};
        int chunkDelayMs = 20;
        bool holdOpen = false;
    };
    using Responder = std::function<Answer(const QUrl &target)>;
    using RequestResponder = std::function<Answer(const Request &request)>;

    // A responder that needs only the address is wrapped into one that takes the whole request, so
    // a single path serves both.
    explicit LoopbackHttpServer(Responder respond)
        : LoopbackHttpServer(RequestResponder(
              [respond = std::move(respond)](const Request &request) { return respond(request.target); }))
    {
    }

    explicit LoopbackHttpServer(RequestResponder respond)
        : m_respond(std::move(respond))
    {
        // No port is given, so the system picks a free one; `port` and `url` report it.
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // One signal can stand for several waiting connections, so the queue is emptied each
            // time.
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                serve(socket);
        });
    }

    ~LoopbackHttpServer() override
    {
        for (const QPointer<QTcpSocket> &socket : std::as_const(m_held)) {
            if (socket)
                socket->abort();
        }
    }

    // The base address of the server plus a path, e.g. url("/v1/search").
    QUrl url(const QString &path = {}) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
    }
    quint16 port() const { return m_server.serverPort(); }

    // The targets of the requests so far, in order.
    const QList<QUrl> &requests() const { return m_targets; }
    // Piecewise answers whose reader went away before the last piece.
    int abandoned() const { return m_abandoned; }
    // The requests so far, whole, in order.
    const QList<Request> &recorded() const { return m_recorded; }

    // An address on which nothing listens.
    static QUrl deadUrl(const QString &path = {})
    {
        // Listening for a moment makes the system name a free port, which is then given up again.
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost);
        const quint16 port = probe.serverPort();
        probe.close();
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path));
    }

private:
    void serve(QTcpSocket *socket)
    {
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            // A request may arrive in several reads. Its bytes gather here, and each read parses
            // the buffer again from the start until headers and body are complete.
            QByteArray &buffer = m_buffers[socket];
            buffer += socket->readAll();
            const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
            if (headerEnd < 0)
                return;
            Request request;
            const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
            // Splitting at the line feed leaves a carriage return on each line, which trimming
            // removes. `value` yields an empty array for a missing part, so a malformed request
            // line gives empty fields instead of an index error.
            const QList<QByteArray> parts = lines.value(0).trimmed().split(' ');
            request.method = parts.value(0);
            request.rawTarget = parts.value(1);
            request.target = QUrl::fromEncoded(request.rawTarget);
            if (const qsizetype mark = request.rawTarget.indexOf('?'); mark >= 0)
                request.rawQuery = request.rawTarget.mid(mark + 1);
            qsizetype length = 0;
            for (qsizetype i = 1; i < lines.size(); ++i) {
                const QByteArray line = lines[i].trimmed();
                const qsizetype colon = line.indexOf(':');
                // Lines without a colon, or with nothing before it, are skipped.
                if (colon <= 0)
                    continue;
                const QByteArray name = line.left(colon).trimmed().toLower();
                const QByteArray value = line.mid(colon + 1).trimmed();
                request.headers.append({name, value});
                // Without this header, or with a value that is not a number, the length stays 0
                // and the request counts as complete at the end of its headers.
                if (name == "content-length")
                    length = value.toLongLong();
            }
            const qsizetype bodyStart = headerEnd + 4;
            // With the headers ending at byte 60 and a length of 10, the body starts at 64 and the
            // request is whole once 74 bytes are there.
            if (buffer.size() - bodyStart < length)
                return;
            request.body = buffer.mid(bodyStart, length);
            // This ends the life of what `buffer` refers to, so the body has to be copied out
            // first.
            m_buffers.remove(socket);
            m_targets.append(request.target);
            // Recording comes before the responder is called, so a responder that looks at
            // `requests` finds the current one already in it, and can answer the first and second
            // request differently.
            m_recorded.append(request);
            const Answer answer = m_respond(request);
            const bool head = request.method == "HEAD";
            if (answer.delayMs > 0) {
                // The client may hang up during the delay and the socket be deleted; the guard
                // then lets the answer lapse.
                QPointer<QTcpSocket> guarded(socket);
                QTimer::singleShot(answer.delayMs, this, [this, guarded, answer, head] {
                    if (guarded)
                        answerOn(guarded, answer, head);
                });
            } else {
                answerOn(socket, answer, head);
            }
        });
    }

    void answerOn(QTcpSocket *socket, const Answer &answer, bool head)
    {
        switch (answer.action) {
        case Answer::Action::Hold:
            m_held.append(socket);
            return;
        case Answer::Action::Close:
            // The connection is dropped without a single byte of an answer.
            socket->abort();
            return;
        case Answer::Action::Respond:
            break;
        }
        // The "X" fills the place of the reason phrase; clients go by the number.
        QByteArray response = "HTTP/1.1 " + QByteArray::number(answer.status) + " X\r\n";
        response += "Content-Type: " + answer.contentType + "\r\n";
        for (const auto &[name, value] : answer.headers)
            response += name + ": " + value + "\r\n";
        // For HEAD the length is still that of the body a GET would get, though the body is not
        // sent.
        if (answer.chunks.isEmpty())
            response += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
        response += "Connection: close\r\n\r\n";
        if (!head)
            response += answer.body;
        socket->write(response);
        if (answer.chunks.isEmpty() || head) {
            // Unlike `abort`, this lets the bytes already written go out before closing. A HEAD
            // request ends here even when the answer has chunks.
            socket->disconnectFromHost();
            return;
        }
        // Registered before the first piece, so the destructor can end an answer that is still
        // under way or held open.
        m_held.append(socket);
        writeChunks(socket, answer, 0);
    }

    void writeChunks(QPointer<QTcpSocket> socket, const Answer &answer, int next)
    {
        // Each step waits, sends one piece and schedules the next, and the close takes a step of
        // its own. Three pieces at 20 ms go out at about 20, 40 and 60 ms, and the connection
        // closes at about 80.
        QTimer::singleShot(answer.chunkDelayMs, this, [this, socket, answer, next] {
            // This is checked on every step, the closing one included. Returning ends the chain,
            // so an answer is counted at most once.
            if (!socket || socket->state() != QAbstractSocket::ConnectedState) {
                ++m_abandoned;
                return;
            }
            if (next < answer.chunks.size()) {
                socket->write(answer.chunks[next]);
                // Pushes the piece out now instead of leaving it in the socket's write buffer.
                socket->flush();
                writeChunks(socket, answer, next + 1);
            } else if (!answer.holdOpen) {
                socket->disconnectFromHost();
            }
        });
    }

    RequestResponder m_respond;
    QTcpServer m_server;
    QList<QUrl> m_targets;
    QList<Request> m_recorded;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    // Entries are not taken out when a socket goes; the QPointer turns null and the destructor
    // passes over it.
    QList<QPointer<QTcpSocket>> m_held;
    int m_abandoned = 0;
};
