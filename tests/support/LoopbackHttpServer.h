#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <functional>

// A tiny HTTP/1.1 server on 127.0.0.1 for tests: every request gets the answer that `respond`
// returns for its target (path and query). Requests are recorded in order.
class LoopbackHttpServer : public QObject
{
public:
    struct Answer
    {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/json";
    };
    using Responder = std::function<Answer(const QUrl &target)>;

    explicit LoopbackHttpServer(Responder respond)
        : m_respond(std::move(respond))
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                serve(socket);
        });
    }

    // The base address of the server plus a path, e.g. url("/v1/search").
    QUrl url(const QString &path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
    }
    const QList<QUrl> &requests() const { return m_requests; }

    // An address on which nothing listens.
    static QUrl deadUrl(const QString &path)
    {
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
            QByteArray &buffer = m_buffers[socket];
            buffer += socket->readAll();
            if (!buffer.contains("\r\n\r\n"))
                return;
            const QByteArray requestLine = buffer.left(buffer.indexOf("\r\n"));
            const QList<QByteArray> parts = requestLine.split(' ');
            const QUrl target = QUrl(QString::fromLatin1(parts.value(1)));
            m_requests.append(target);
            m_buffers.remove(socket);
            const Answer answer = m_respond(target);
            QByteArray response = "HTTP/1.1 " + QByteArray::number(answer.status) + " X\r\n";
            response += "Content-Type: " + answer.contentType + "\r\n";
            response += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
            response += "Connection: close\r\n\r\n" + answer.body;
            socket->write(response);
            socket->disconnectFromHost();
        });
    }

    Responder m_respond;
    QTcpServer m_server;
    QList<QUrl> m_requests;
    QHash<QTcpSocket *, QByteArray> m_buffers;
};
