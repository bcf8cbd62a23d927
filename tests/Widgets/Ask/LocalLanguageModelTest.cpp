#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <iostream>
#include <thread>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif
#endif

#include "Widgets/Ask/ChatServerAnswers.h"
#include "Widgets/Ask/HttpReplyDecoder.h"
#include "Widgets/Ask/LocalEndpoint.h"
#include "Widgets/Ask/LocalLanguageModel.h"
#include "harness/LoopbackHttpServer.h"
#include "harness/UiPulse.h"

namespace {

using Availability = LanguageModel::Availability;
using Answer = LoopbackHttpServer::Answer;

QByteArray event(const QString &piece)
{
    const QJsonObject delta{{"choices", QJsonArray{QJsonObject{{"index", 0}, {"delta", QJsonObject{{"content", piece}}}}}}};
    return "data: " + QJsonDocument(delta).toJson(QJsonDocument::Compact) + "\n\n";
}

Answer models(const QStringList &ids)
{
    QJsonArray data;
    for (const QString &id : ids)
        data.append(QJsonObject{{"id", id}, {"object", "model"}});
    return {200, QJsonDocument(QJsonObject{{"object", "list"}, {"data", data}}).toJson()};
}

// A chat server on loopback: its listing, and a reply written in the given pieces.
struct StandInServer
{
    explicit StandInServer(Answer listing, QList<QByteArray> pieces = {})
        : server([listing, pieces](const LoopbackHttpServer::Request &request) -> Answer {
            if (request.target.path() == QLatin1String("/v1/models"))
                return listing;
            Answer reply{200, {}, "text/event-stream"};
            reply.chunks = pieces;
            return reply;
        })
    {
    }
    LoopbackHttpServer server;
};

// A model that looks only at `bases` (or the address typed).
struct Model
{
    explicit Model(QList<QUrl> bases, QString typed = {})
    {
        model.setUsualBases(std::move(bases));
        model.setAddressSource([typed] { return typed; });
    }
    Availability look()
    {
        QObject context;
        bool checked = false;
        model.refresh(&context, [&] { checked = true; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return checked; }, 5000));
        return model.availability();
    }
    LocalLanguageModel model;
};

struct Reply
{
    QStringList pieces;
    std::optional<LanguageModel::Answer> answer;
};

void ask(LanguageModel::Conversation &conversation, const QString &prompt, QObject *context, Reply &reply)
{
    conversation.respond(
        prompt, context, [&reply](const LanguageModel::Answer &answer) { reply.answer = answer; },
        [&reply](const QString &piece) { reply.pieces.append(piece); });
}

// A chat server on a thread of its own: it lists one model, and answers a question with `event`
// over and over, as fast as the socket takes it, until the client goes away.
class FloodServer
{
public:
    explicit FloodServer(const QByteArray &event)
    {
        while (m_flood.size() < 64 * 1024)
            m_flood += event;
        m_listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        bind(m_listener, reinterpret_cast<sockaddr *>(&address), length);
        listen(m_listener, 8);
        getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &length);
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { serve(); });
    }
    ~FloodServer()
    {
        m_stop = true;
        shutdown(m_listener, SHUT_RDWR);
        m_thread.join();
        close(m_listener);
    }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_port)); }
    qint64 sent() const { return m_sent; }

private:
    void serve()
    {
        for (int client; !m_stop && (client = accept(m_listener, nullptr, nullptr)) >= 0;) {
            QByteArray request;
            char buffer[4096];
            for (ssize_t n; !request.contains("\r\n\r\n") && (n = recv(client, buffer, sizeof buffer, 0)) > 0;)
                request.append(buffer, n);
            if (request.startsWith("GET /v1/models")) {
                const QByteArray listing = R"({"object":"list","data":[{"id":"tiny"}]})";
                write(client, "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n"
                              "Content-Length: " + QByteArray::number(listing.size()) + "\r\n\r\n" + listing);
            } else {
                write(client, "HTTP/1.1 200 OK\r\nContent-Type: text/event-stream\r\nConnection: close\r\n\r\n");
                while (!m_stop && write(client, m_flood))
                    m_sent += m_flood.size();
            }
            close(client);
        }
    }
    bool write(int client, const QByteArray &bytes)
    {
        return send(client, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL) == bytes.size();
    }

    QByteArray m_flood;
    int m_listener = -1;
    quint16 m_port = 0;
    std::atomic<bool> m_stop = false;
    std::atomic<qint64> m_sent = 0;
    std::thread m_thread;
};

} // namespace

TEST(LocalEndpoint, OnlyPlainHttpToThisComputer)
{
    const QList<std::pair<const char *, const char *>> cases = {
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080"},
        {"  localhost:11434 ", "http://localhost:11434"},
        {"http://LOCALHOST:1234/v1/", "http://localhost:1234"},
        {"http://127.0.0.1:8000/v1", "http://127.0.0.1:8000"},
        {"http://127.0.0.1:8000/", "http://127.0.0.1:8000"},
        {"http://127.0.0.1", "http://127.0.0.1:80"},
        {"", nullptr},
        {"https://127.0.0.1:8080", nullptr},         // another scheme
        {"ftp://localhost:21", nullptr},
        {"http://192.168.1.10:8080", nullptr},       // another host
        {"http://example.org:8080", nullptr},
        {"http://localhost.example.org:8080", nullptr},
        {"http://127.0.0.1.nip.io:8080", nullptr},
        {"http://[::ffff:8.8.8.8]:8080", nullptr},
        {"http://user:pw@127.0.0.1:8080", nullptr},   // user info
        {"http://127.0.0.1:8080@example.org", nullptr},
        {"http://127.0.0.1:8080/v1/chat", nullptr},   // a path of its own
        {"http://127.0.0.1:8080/../v1", nullptr},
        {"http://127.0.0.1:8080/?to=example.org", nullptr},
        {"http://127.0.0.1:8080#x", nullptr},
        {"http://127.0.0.1:99999", nullptr},
    };
    for (const auto &[typed, base] : cases) {
        const auto parsed = LocalEndpoint::parse(QString::fromUtf8(typed));
        EXPECT_EQ(parsed ? parsed->toString() : QString(), base ? QString::fromLatin1(base) : QString()) << typed;
    }
}

TEST(ChatServerAnswers, StreamReadWhateverTheChunking)
{
    // Pieces with a multi-byte character, CRLF and LF endings, a comment, an event spread over two
    // data lines' worth of framing, and the end mark.
    const QByteArray stream = ": keep-alive\r\n\r\n" + event(QStringLiteral("Grüße, ")) + event(QStringLiteral("Мир 🌍"))
                              + QByteArray("data: {\"choices\":[{\"delta\":{}}]}\r\n\r\n") + event(QStringLiteral("!"))
                              + "data: [DONE]\n\n" + event(QStringLiteral("after the end"));
    const QString whole = QStringLiteral("Grüße, Мир 🌍!");
    for (qsizetype size : {qsizetype(1), qsizetype(2), qsizetype(3), qsizetype(7), stream.size()}) {
        QByteArray pending;
        QString text;
        bool done = false;
        for (qsizetype at = 0; at < stream.size() && !done; at += size) {
            pending += stream.mid(at, size);
            const auto part = ChatServerAnswers::readStream(pending);
            EXPECT_FALSE(part.error) << size;
            pending.remove(0, part.consumed);
            text += part.text;
            done = part.done;
        }
        EXPECT_TRUE(done) << size;
        EXPECT_EQ(text, whole) << size;
    }

    // The server's own error, and an event that is not an answer.
    auto part = ChatServerAnswers::readStream(event("a") + "data: {\"error\":{\"message\":\"out of memory\"}}\n\n");
    EXPECT_EQ(part.text, QStringLiteral("a"));
    EXPECT_EQ(part.error, QStringLiteral("out of memory"));
    // Reading stops once the room for text is full, with the piece that filled it cut to fit.
    const QByteArray three = event("abc") + event("def") + event("ghi");
    part = ChatServerAnswers::readStream(three, 4);
    EXPECT_EQ(part.text, QStringLiteral("abcd"));
    EXPECT_TRUE(part.full);
    EXPECT_EQ(part.consumed, 2 * event("abc").size());
    part = ChatServerAnswers::readStream("data: <html>\n\n");
    EXPECT_EQ(part.error, QString());
    // A whole line without its blank line is not an event yet.
    part = ChatServerAnswers::readStream(event("a").chopped(1));
    EXPECT_EQ(part.consumed, 0);
    EXPECT_TRUE(part.text.isEmpty());
}

// Answers read whole and in pieces of every size give the same status, body and end: a length,
// chunks with extensions and trailers, a body that runs to the close, an interim answer, bare
// LF line ends; and answers cut short or not HTTP at all.
TEST(HttpReplyDecoder, ReadsAnAnswerWhateverTheChunking)
{
    using State = HttpReplyDecoder::State;
    const struct
    {
        const char *name;
        QByteArray bytes;
        int status;
        QByteArray body;
        State state; // after the connection closes
    } cases[] = {
        {"length", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhelloEXTRA", 200, "hello", State::done},
        {"chunked", "HTTP/1.1 200 OK\r\ntransfer-encoding: Chunked\r\n\r\n5;x=y\r\nhello\r\n6\r\n world\r\n0\r\nX-T: 1\r\n\r\nEXTRA",
         200, "hello world", State::done},
        {"to the close", "HTTP/1.0 200 OK\r\nContent-Type: text/event-stream\r\n\r\nabc", 200, "abc", State::done},
        {"interim", "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 404 Not Found\r\nContent-Length: 2\r\n\r\nno", 404, "no", State::done},
        {"bare LF", "HTTP/1.1 200 OK\nContent-Length: 3\n\nabc", 200, "abc", State::done},
        {"no content", "HTTP/1.1 204 No Content\r\n\r\n", 204, "", State::done},
        {"chunks cut short", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhel", 200, "hel", State::bad},
        {"length cut short", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabc", 200, "abc", State::bad},
        {"bad chunk size", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\nabc", 200, "", State::bad},
        {"bad length", "HTTP/1.1 200 OK\r\nContent-Length: -1\r\n\r\nabc", 200, "", State::bad},
        {"not HTTP", "SSH-2.0-OpenSSH_9.2\r\n\r\n", 0, "", State::bad},
        {"no head", "", 0, "", State::bad},
    };
    for (const auto &c : cases) {
        for (const qsizetype size : {qsizetype(1), qsizetype(2), qsizetype(7), std::max<qsizetype>(c.bytes.size(), 1)}) {
            HttpReplyDecoder decoder;
            QByteArray body;
            for (qsizetype at = 0; at < c.bytes.size(); at += size)
                decoder.feed(QByteArrayView(c.bytes).sliced(at, std::min(size, c.bytes.size() - at)), body);
            decoder.close();
            EXPECT_EQ(decoder.status(), c.status) << c.name << " " << size;
            EXPECT_EQ(body, c.body) << c.name << " " << size;
            EXPECT_EQ(decoder.state(), c.state) << c.name << " " << size;
        }
    }
    HttpReplyDecoder decoder;
    QByteArray body;
    decoder.feed("HTTP/1.1 200 OK\r\nContent-Type:  text/event-stream \r\nX-A: 1\r\nx-a: 2\r\n\r\n", body);
    EXPECT_EQ(decoder.header("content-type"), "text/event-stream");
    EXPECT_EQ(decoder.header("X-A"), "2");
    EXPECT_EQ(decoder.header("missing"), "");
    EXPECT_EQ(decoder.state(), State::body);
}

// No server, a server without a model or still loading one, a server that is not a chat server,
// and a server with a model: the first usable one wins.
TEST(LocalLanguageModel, AvailabilityFromWhatAnswers)
{
    const QUrl dead = LoopbackHttpServer::deadUrl();
    EXPECT_EQ(Model({dead}).look(), Availability::noModel);

    StandInServer empty(models({}));
    StandInServer loading({503, R"({"error":{"code":503,"message":"Loading model"}})"});
    StandInServer other({404, "<html>not here</html>", "text/html"});
    StandInServer ready(models({"qwen2.5:0.5b", "llama3"}));
    EXPECT_EQ(Model({dead, empty.server.url()}).look(), Availability::notReady);
    EXPECT_EQ(Model({loading.server.url()}).look(), Availability::notReady);
    EXPECT_EQ(Model({other.server.url()}).look(), Availability::noModel);

    Model found({dead, other.server.url(), empty.server.url(), ready.server.url()});
    EXPECT_EQ(found.look(), Availability::available);
    EXPECT_EQ(found.model.base(), ready.server.url());
    EXPECT_EQ(found.model.modelId(), QStringLiteral("qwen2.5:0.5b"));

    // The address the user typed replaces the usual ones; one off this computer is never asked.
    Model typed({ready.server.url()}, empty.server.url().toString() + "/v1");
    EXPECT_EQ(typed.look(), Availability::notReady);
    const qsizetype asked = ready.server.requests().size();
    Model remote({ready.server.url()}, QStringLiteral("http://192.0.2.1:%1").arg(ready.server.port()));
    EXPECT_EQ(remote.look(), Availability::noModel);
    EXPECT_EQ(ready.server.requests().size(), asked);
    EXPECT_FALSE(remote.model.makeConversation(QStringLiteral("Be brief.")));
}

TEST(LocalLanguageModel, StreamsTheReplyPieceByPieceAndRemembersTheTurns)
{
    StandInServer stand(models({"tiny"}), {event("The sky "), event("is blue") + event(" because"), event(" of scattering."),
                                            "data: [DONE]\n\n"});
    Model local({stand.server.url()});
    ASSERT_EQ(local.look(), Availability::available);
    const auto conversation = local.model.makeConversation(QStringLiteral("Be brief."));
    ASSERT_TRUE(conversation);

    QObject context;
    Reply first;
    ask(*conversation, QStringLiteral("Why is the sky blue?"), &context, first);
    // The first pieces show before the reply is whole.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !first.pieces.isEmpty(); }, 5000));
    EXPECT_FALSE(first.answer);
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.answer.has_value(); }, 5000));
    EXPECT_GE(first.pieces.size(), 2);
    EXPECT_EQ(first.pieces.join(QString()), QStringLiteral("The sky is blue because of scattering."));
    EXPECT_EQ(first.answer->text, QStringLiteral("The sky is blue because of scattering."));

    Reply second;
    ask(*conversation, QStringLiteral("Really?"), &context, second);
    ASSERT_TRUE(QTest::qWaitFor([&] { return second.answer.has_value(); }, 5000));

    const auto &recorded = stand.server.recorded();
    ASSERT_EQ(recorded.size(), 3);
    EXPECT_EQ(recorded[2].method, "POST");
    EXPECT_EQ(recorded[2].target.path(), QStringLiteral("/v1/chat/completions"));
    EXPECT_FALSE(recorded[2].hasHeader("authorization"));
    const QJsonObject body = QJsonDocument::fromJson(recorded[2].body).object();
    EXPECT_EQ(body.value("model").toString(), QStringLiteral("tiny"));
    EXPECT_TRUE(body.value("stream").toBool());
    QStringList turns;
    for (const QJsonValue &message : body.value("messages").toArray())
        turns << message["role"].toString() + ": " + message["content"].toString();
    EXPECT_EQ(turns, (QStringList{"system: Be brief.", "user: Why is the sky blue?",
                                  "assistant: The sky is blue because of scattering.", "user: Really?"}));
}

// Servers send their events in HTTP chunks, cut anywhere (here inside characters too); the
// reply ends with the last chunk even when the server keeps the connection open.
TEST(LocalLanguageModel, AChunkedReplyEndsWithItsLastChunk)
{
    const QByteArray events = event(QStringLiteral("Grüße ")) + event(QStringLiteral("aus Köln"));
    QList<QByteArray> chunks;
    for (qsizetype at = 0; at < events.size(); at += 7) {
        const QByteArray piece = events.mid(at, 7);
        chunks.append(QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n");
    }
    chunks.append("0\r\n\r\n");
    LoopbackHttpServer server([&chunks](const LoopbackHttpServer::Request &request) {
        if (request.target.path() == QLatin1String("/v1/models"))
            return models({"tiny"});
        Answer reply{200, {}, "text/event-stream", {{"Transfer-Encoding", "chunked"}}};
        reply.chunks = chunks;
        reply.chunkDelayMs = 1;
        reply.holdOpen = true;
        return reply;
    });
    Model local({server.url()});
    ASSERT_EQ(local.look(), Availability::available);
    const auto conversation = local.model.makeConversation(QString());
    QObject context;
    Reply reply;
    ask(*conversation, QStringLiteral("Hi"), &context, reply);
    ASSERT_TRUE(QTest::qWaitFor([&] { return reply.answer.has_value(); }, 5000));
    EXPECT_EQ(reply.answer->text, QStringLiteral("Grüße aus Köln"));
    EXPECT_EQ(reply.pieces.join(QString()), QStringLiteral("Grüße aus Köln"));
}

TEST(LocalLanguageModel, StopMidStreamClosesTheReply)
{
    QList<QByteArray> pieces;
    for (int i = 0; i < 50; ++i)
        pieces.append(event(QStringLiteral("word%1 ").arg(i)));
    StandInServer stand(models({"tiny"}), pieces);
    Model local({stand.server.url()});
    ASSERT_EQ(local.look(), Availability::available);
    const auto conversation = local.model.makeConversation(QStringLiteral("Be brief."));
    QObject context;
    Reply reply;
    ask(*conversation, QStringLiteral("Count"), &context, reply);
    ASSERT_TRUE(QTest::qWaitFor([&] { return reply.pieces.size() >= 2; }, 5000));
    conversation->cancel();
    const qsizetype shown = reply.pieces.size();
    EXPECT_TRUE(QTest::qWaitFor([&] { return stand.server.abandoned() == 1; }, 5000));
    QTest::qWait(100);
    EXPECT_EQ(reply.pieces.size(), shown);
    EXPECT_FALSE(reply.answer);

    // The stopped question is not part of the next one's history.
    Reply next;
    ask(*conversation, QStringLiteral("Again"), &context, next);
    ASSERT_TRUE(QTest::qWaitFor([&] { return stand.server.recorded().size() == 3; }, 5000));
    conversation->cancel();
    EXPECT_EQ(QJsonDocument::fromJson(stand.server.recorded()[2].body).object().value("messages").toArray().size(), 2);
}

// A model that goes while a question is still on its way to the reading thread takes the
// reply with it (the sanitizer build's leak check fails the run otherwise).
TEST(LocalLanguageModel, AModelEndedMidAskLeavesNoReplyBehind)
{
    StandInServer stand(models({"tiny"}), {event(QStringLiteral("hi"))});
    for (int i = 0; i < 10; ++i) {
        auto local = std::make_unique<Model>(QList<QUrl>{stand.server.url()});
        ASSERT_EQ(local->look(), Availability::available);
        const auto conversation = local->model.makeConversation(QStringLiteral("Be brief."));
        QObject context;
        Reply reply;
        ask(*conversation, QStringLiteral("Hello"), &context, reply);
        local.reset();
    }
}

TEST(LocalLanguageModel, FailuresGiveReadableErrors)
{
    struct Case
    {
        const char *name;
        Answer chat;
        QString error;
    };
    Answer cut{200, event("half").chopped(3), "text/event-stream"};
    const QList<Case> cases = {
        {"server's message", {404, R"({"error":{"message":"model \"tiny\" not found"}})"}, "model \"tiny\" not found"},
        {"bare status", {500, "oops", "text/plain"}, "The model server answered with status 500."},
        {"not an answer", {200, "<html></html>", "text/html"}, "The model server's answer can't be read."},
        {"error event", {200, R"(data: {"error":"context too long"})" "\n\n", "text/event-stream"}, "context too long"},
        {"cut short", cut, "The model server's answer can't be read."},
        {"connection dropped", {200, {}, {}, {}, 0, Answer::Action::Close}, "The model server on this computer can't be reached."},
    };
    for (const Case &c : cases) {
        LoopbackHttpServer server([&c](const LoopbackHttpServer::Request &request) {
            return request.target.path() == QLatin1String("/v1/models") ? models({"tiny"}) : c.chat;
        });
        Model local({server.url()});
        ASSERT_EQ(local.look(), Availability::available);
        const auto conversation = local.model.makeConversation(QStringLiteral("Be brief."));
        QObject context;
        Reply reply;
        ask(*conversation, QStringLiteral("Hi"), &context, reply);
        ASSERT_TRUE(QTest::qWaitFor([&] { return reply.answer.has_value(); }, 5000)) << c.name;
        EXPECT_FALSE(reply.answer->text) << c.name;
        EXPECT_EQ(reply.answer->error, c.error) << c.name;
    }

    // A server that answers whole, not streamed, is read too.
    LoopbackHttpServer whole([](const LoopbackHttpServer::Request &request) {
        return request.target.path() == QLatin1String("/v1/models")
                   ? models({"tiny"})
                   : Answer{200, R"({"choices":[{"message":{"role":"assistant","content":"Hello."}}]})"};
    });
    Model local({whole.url()});
    ASSERT_EQ(local.look(), Availability::available);
    QObject context;
    Reply reply;
    const auto conversation = local.model.makeConversation(QString());
    ask(*conversation, QStringLiteral("Hi"), &context, reply);
    ASSERT_TRUE(QTest::qWaitFor([&] { return reply.answer.has_value(); }, 5000));
    EXPECT_EQ(reply.answer->text, QStringLiteral("Hello."));
}

// The process's resident memory, in bytes.
qint64 resident()
{
    std::ifstream statm("/proc/self/statm");
    qint64 size = 0, pages = 0;
    statm >> size >> pages;
    return pages * sysconf(_SC_PAGESIZE);
}

// The bytes allocated and not yet freed. The address sanitizer keeps freed memory resident for a
// while (a quarantine of up to 256 MiB) to catch late uses, so there resident memory grows with
// how much was allocated in all, and only this tells what is held.
qint64 allocated()
{
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    return qint64(__sanitizer_get_current_allocated_bytes());
#endif
#endif
    return 0;
}

// A server that writes events as fast as the socket takes them, with a character each or with
// none: the UI thread keeps ticking, memory stays bounded, and the reply ends at the longest
// answer or at the most bytes a stream may carry.
TEST(LocalLanguageModel, AFloodOfEventsNeitherHoldsTheUiNorFillsMemory)
{
    const QByteArray padding(1000, 'p');
    const struct
    {
        const char *name;
        QByteArray event;
        qsizetype answered; // the reply's length; -1: an error
    } cases[] = {
        {"a character each", event("x"), LanguageModel::maxAnswerLength},
        {"empty", R"(data: {"choices":[{"delta":{"content":""}}],"pad":")" + padding + "\"}\n\n", -1},
    };
    for (const auto &c : cases) {
        FloodServer flood(c.event);
        Model local({flood.url()});
        ASSERT_EQ(local.look(), Availability::available) << c.name;
        const auto conversation = local.model.makeConversation(QString());

        // Sampled off the UI thread, which may be the one held.
        const qint64 before = resident();
        const qint64 heldBefore = allocated();
        std::atomic<qint64> peak = before;
        std::atomic<qint64> heldPeak = heldBefore;
        std::atomic<bool> sampling = true;
        std::thread sampler([&] {
            while (sampling) {
                peak = std::max<qint64>(peak, resident());
                heldPeak = std::max<qint64>(heldPeak, allocated());
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
        UiPulse pulse;
        QObject context;
        Reply reply;
        ask(*conversation, QStringLiteral("Hi"), &context, reply);
        const bool answered = QTest::qWaitFor([&] { return reply.answer.has_value(); }, 60000);
        const qint64 longestGap = pulse.longestGap();
        sampling = false;
        sampler.join();
        std::cout << c.name << ": " << flood.sent() / (1024 * 1024) << " MiB sent, longest UI gap "
                  << longestGap << " ms, resident growth " << (peak - before) / (1024 * 1024)
                  << " MiB, allocated growth " << (heldPeak - heldBefore) / (1024 * 1024) << " MiB\n";
        ASSERT_TRUE(answered) << c.name;
        EXPECT_LT(longestGap, 500) << c.name;
        // Resident memory holds the sanitizer's quarantine as well; the allocated bytes are what
        // the reply itself holds.
        EXPECT_LT(peak - before, 640 * 1024 * 1024) << c.name;
        EXPECT_LT(heldPeak - heldBefore, 32 * 1024 * 1024) << c.name;
        // The server was held back by the connection rather than read as fast as it wrote.
        EXPECT_LT(flood.sent(), 64 * 1024 * 1024) << c.name;
        const qsizetype length = reply.answer->text ? reply.answer->text->size() : -1;
        EXPECT_EQ(length, c.answered) << c.name;
        if (reply.answer->text)
            EXPECT_EQ(*reply.answer->text, QString(c.answered, QLatin1Char('x'))) << c.name;
    }
}

// A server that trickles its listing a byte at a time neither holds the look past its deadline
// nor hides a working server; a changed address starts a new look at once.
TEST(LocalLanguageModel, ATricklingServerNeitherHoldsNorHidesTheLook)
{
    LoopbackHttpServer trickle([](const QUrl &) {
        Answer answer{200, {}};
        answer.chunks = QList<QByteArray>(100, "{");
        answer.chunkDelayMs = 100;
        answer.holdOpen = true;
        return answer;
    });
    StandInServer ready(models({"tiny"}));
    QElapsedTimer clock;
    clock.start();
    Model both({trickle.url(), ready.server.url()});
    EXPECT_EQ(both.look(), Availability::available);
    EXPECT_EQ(both.model.base(), ready.server.url());
    EXPECT_LT(clock.restart(), 1000);

    Model alone({trickle.url()});
    EXPECT_EQ(alone.look(), Availability::noModel);
    EXPECT_LT(clock.restart(), 4000);

    QString typed = trickle.url().toString();
    Model changed({});
    changed.model.setAddressSource([&typed] { return typed; });
    QObject context;
    int checked = 0;
    changed.model.refresh(&context, [&] { ++checked; });
    QTest::qWait(100);
    typed = ready.server.url().toString();
    changed.model.refresh(&context, [&] { ++checked; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return checked == 2; }, 1000));
    EXPECT_EQ(changed.model.availability(), Availability::available);
    EXPECT_LT(clock.elapsed(), 1500);
}
