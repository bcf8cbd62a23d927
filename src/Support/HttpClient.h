#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

// What every web service here needs of HTTP, in one place: a hard deadline for the whole
// exchange, a cap on the answer kept, cancellation after which the callback never runs, and a
// redirect rule, so that a key sent in a header never follows a redirect to another host.
// Nothing here logs or shows a URL or an error text.

struct HttpRequest
{
    enum class Method { Get, Post, Head };
    enum class Redirects {
        None,       // a 3xx is the answer
        SameOrigin, // followed only to the same scheme, host and port
        HttpsOnly,  // followed to any host, never from https to anything else
    };
    using Headers = QList<QPair<QByteArray, QByteArray>>;

    Method method = Method::Get;
    QUrl url;
    Headers headers;
    QByteArray body;
    QByteArray contentType; // for a body; "application/json" when empty and a body is sent
    std::chrono::milliseconds deadline{60000};
    qint64 maxBodySize = 4 * 1024 * 1024;
    Redirects redirects = Redirects::SameOrigin;
    int maxRedirects = 5;
    bool keepBody = true; // false: the body is read and dropped as it arrives (probes)
};

struct HttpResponse
{
    enum class Failure {
        None,
        Transport, // no answer: refused, reset, TLS, DNS, a redirect outside the rule's limits
        Timeout,   // the deadline passed
        TooLarge,  // the answer grew past maxBodySize
    };

    Failure failure = Failure::None;
    std::optional<int> status; // present when an answer arrived
    QByteArray body;
    HttpRequest::Headers headers; // names in lower case
    QUrl finalUrl;
    std::chrono::milliseconds elapsed{0};

    // An answer arrived whole (any status).
    bool answered() const { return failure == Failure::None && status.has_value(); }
    // An answer with a 2xx status arrived whole.
    bool ok() const { return answered() && *status >= 200 && *status < 300; }
    QByteArray header(const QByteArray &name) const;
};

// A request in flight. Cancelling it (or destroying the context given to send) means the
// callback never runs.
class HttpCall
{
public:
    void cancel();
    bool isActive() const;

private:
    friend class HttpClient;
    struct State;
    std::shared_ptr<State> m_state;
};

class HttpClient : public QObject
{
public:
    using Done = std::function<void(const HttpResponse &)>;

    // A client with its own network access manager (made on first use, on this thread).
    explicit HttpClient(QObject *parent = nullptr);
    ~HttpClient() override;

    // The client every service uses unless a test gives it another.
    static HttpClient &shared();

    // Starts the request; `done` runs once, later, on this thread, unless the call is cancelled
    // or `context` is destroyed first. An address that is not http or https fails at once
    // (asynchronously) as a transport failure.
    HttpCall send(HttpRequest request, QObject *context, Done done);

    // "key=value&…" with every value and key percent-encoded except RFC 3986's unreserved
    // characters ("+" becomes %2B, a space %20), in the order given.
    static QByteArray encodeQuery(const QList<QPair<QString, QString>> &items);
    // One path segment: like a query value, so "/" or "?" cannot change the path.
    static QByteArray encodePathSegment(const QString &segment);
    // The base address plus a fixed path and an encoded query, ready to send.
    static QUrl buildUrl(const QUrl &base, const QString &path,
                         const QList<QPair<QString, QString>> &query = {});

private:
    struct Exchange;
    void start(const std::shared_ptr<Exchange> &exchange, const QUrl &url, int redirectsLeft);
    void finish(const std::shared_ptr<Exchange> &exchange, HttpResponse response);

    QNetworkAccessManager *network();
    QNetworkAccessManager *m_network = nullptr;
};
