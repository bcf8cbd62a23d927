#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <atomic>
#include <functional>
#include <memory>

#include "Widgets/Ask/HttpReplyDecoder.h"

class QTcpSocket;

// One question to a chat server, asked and read on a worker thread: the socket keeps a small
// read buffer, so a server that writes faster than the reply can be read waits on the
// connection instead of filling this process, and the UI thread sees only the answer's text,
// a few times a second.
class ChatStream : public QObject
{
public:
    struct Request
    {
        QUrl url; // http or https
        QByteArray body;
        QByteArray key; // sent as a bearer token; empty: none
    };

    // How a reply ended.
    enum class Ending {
        answered,    // `text` is the reply
        unreachable, // no answer came
        silent,      // the server stopped answering
        unreadable,  // what came is no chat answer
        message,     // the server's own error, in `message`
        status,      // an error status without a message
    };

    // What crosses between the threads. The worker writes, the UI thread takes.
    struct Channel
    {
        QMutex mutex;
        QString unsent; // text not yet passed on
        bool ended = false;
        Ending ending = Ending::answered;
        QString text;
        QString message;
        int status = 0;
        bool delivering = false; // a delivery is on its way to the UI thread
        std::atomic<bool> cancelled = false;
        ChatStream *reader = nullptr; // touched on the worker thread only
    };

    // Starts reading on `worker`'s thread (an object that outlives every stream there). Each
    // delivery runs `deliver` on `receiver`'s thread; the receiver must outlive the worker thread.
    static void start(QObject *worker, QObject *receiver, std::shared_ptr<Channel> channel,
                      Request request, std::function<void()> deliver);
    // Stops the reading; nothing more is delivered.
    static void stop(QObject *worker, const std::shared_ptr<Channel> &channel);

    ~ChatStream() override;

private:
    ChatStream(QObject *receiver, std::shared_ptr<Channel> channel, Request request,
               std::function<void()> deliver);
    void begin(QObject *worker);
    void read();
    void readStream(const QByteArray &body);
    // The connection ended: what is left is read and the answer judged.
    void closed();
    void judge();
    void pass(const QString &text);
    void post();
    void end(Ending ending, const QString &message = {});
    // Ends a reply that ran past its size or time: what it said so far stands.
    void stopReading();

    QObject *m_receiver;
    std::shared_ptr<Channel> m_channel;
    Request m_request;
    std::function<void()> m_deliver;
    QTcpSocket *m_socket = nullptr;
    // Made on the worker thread, like the socket.
    QTimer *m_silence = nullptr;
    QTimer *m_deadline = nullptr;
    QTimer *m_flush = nullptr;
    QElapsedTimer m_sincePost;
    HttpReplyDecoder m_decoder;
    QByteArray m_pending; // body bytes not yet read: the end of an event still coming
    qint64 m_received = 0;
    qsizetype m_answered = 0; // characters of text read so far
    bool m_streamed = false;
    bool m_ended = false;
};
