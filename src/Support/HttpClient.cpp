/*
 * Sends GET, HEAD and POST requests and reports each outcome at most once through a callback.
 * send() gathers one request's data in a shared Exchange, start() issues one hop and calls itself
 * again for each redirect it follows, and whatever reaches the callback goes through finish(). The
 * answer, the deadline, a cancel and the loss of the context object can compete; the done flag in
 * the state shared with HttpCall lets the first one win and turns the rest into no-ops.
 */
#include "Support/HttpClient.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

// Shared by the caller's handle and the exchange, so either may outlive the other. The reply
// pointer follows the current hop and clears itself when the reply is deleted.
struct HttpCall::State
{
    bool cancelled = false;
    bool done = false;
    QPointer<QNetworkReply> reply;
};

void HttpCall::cancel()
{
    if (!m_state || m_state->done)
        return;
    m_state->cancelled = true;
    // Set before abort(), which can emit finished() before it returns: the handler there then sees
    // a settled call and runs no callback.
    m_state->done = true;
    if (m_state->reply)
        m_state->reply->abort();
}

bool HttpCall::isActive() const
{
    return m_state && !m_state->done;
}

QByteArray HttpResponse::header(const QByteArray &name) const
{
    const QByteArray wanted = name.toLower();
    for (const auto &[key, value] : headers) {
        if (key == wanted)
            return value;
    }
    return {};
}

// Everything one request needs across its redirects. The lambdas connected to the reply keep it
// alive, so it goes away with the last of them.
struct HttpClient::Exchange
{
    HttpRequest request;
    QPointer<QObject> context;
    // Tells a request sent without a context from one whose context has been destroyed; the
    // pointer alone is null in both cases.
    bool hadContext = false;
    Done done;
    std::shared_ptr<HttpCall::State> state;
    QTimer deadline;
    QElapsedTimer clock;
    QByteArray body;
    qint64 received = 0;
};

HttpClient::HttpClient(QObject *parent)
    : QObject(parent)
{
}

HttpClient::~HttpClient() = default;

HttpClient &HttpClient::shared()
{
    // Owned by the application object so it goes before Qt's own teardown.
    static QPointer<HttpClient> client;
    // The pointer turns null when the application object deletes the client, so a later call makes
    // a new one instead of returning a dangling reference.
    if (!client)
        client = new HttpClient(QCoreApplication::instance());
    return *client;
}

QNetworkAccessManager *HttpClient::network()
{
    if (!m_network) {
        m_network = new QNetworkAccessManager(this);
        // No service gets another's cookies, and nothing is answered from a cache.
        m_network->setCookieJar(nullptr);
    }
    return m_network;
}

QByteArray HttpClient::encodeQuery(const QList<QPair<QString, QString>> &items)
{
    QByteArray query;
    for (const auto &[key, value] : items) {
        if (!query.isEmpty())
            query += '&';
        // Key and value are escaped separately, so the & and = written here stay the only
        // separators: a value a&b becomes a%26b.
        query += QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value);
    }
    return query;
}

QByteArray HttpClient::encodePathSegment(const QString &segment)
{
    return QUrl::toPercentEncoding(segment);
}

QUrl HttpClient::buildUrl(const QUrl &base, const QString &path,
                          const QList<QPair<QString, QString>> &query)
{
    if (!base.isValid() || base.isEmpty())
        return {};
    // The base loses its own query and fragment. Slashes are trimmed only when the path brings
    // one: a base ending in api/ with the path /v1 gives api/v1, while an empty path leaves the
    // ending as it is.
    QByteArray encoded = base.toEncoded(QUrl::RemoveQuery | QUrl::RemoveFragment);
    while (encoded.endsWith('/') && path.startsWith(QLatin1Char('/')))
        encoded.chop(1);
    // The path goes in as given, so a segment made from outside text needs encodePathSegment()
    // first, or a ? in it would start the query.
    encoded += path.toUtf8();
    if (!query.isEmpty())
        encoded += '?' + encodeQuery(query);
    return QUrl::fromEncoded(encoded, QUrl::StrictMode);
}

HttpCall HttpClient::send(HttpRequest request, QObject *context, Done done)
{
    auto exchange = std::make_shared<Exchange>();
    exchange->request = std::move(request);
    exchange->context = context;
    exchange->hadContext = context != nullptr;
    exchange->done = std::move(done);
    exchange->state = std::make_shared<HttpCall::State>();
    exchange->clock.start();

    HttpCall call;
    call.m_state = exchange->state;

    exchange->deadline.setSingleShot(true);
    const auto deadline = std::max<std::chrono::milliseconds>(exchange->request.deadline,
                                                              std::chrono::milliseconds(0));
    exchange->deadline.setInterval(deadline);
    // The timer belongs to the exchange, so a strong pointer in its own slot would keep the
    // exchange alive for good.
    std::weak_ptr<Exchange> weak = exchange;
    QObject::connect(&exchange->deadline, &QTimer::timeout, this, [this, weak] {
        if (auto ex = weak.lock()) {
            HttpResponse response;
            response.failure = HttpResponse::Failure::Timeout;
            finish(ex, std::move(response));
        }
    });
    exchange->deadline.start();

    const QUrl url = exchange->request.url;
    const QString scheme = url.scheme();
    if (!url.isValid() || url.host().isEmpty()
        || (scheme != QLatin1String("https") && scheme != QLatin1String("http"))) {
        // Reported from the event loop, so the callback does not run before send() has returned
        // the handle to its caller.
        QTimer::singleShot(0, this, [this, exchange] {
            HttpResponse response;
            response.failure = HttpResponse::Failure::Transport;
            finish(exchange, std::move(response));
        });
        return call;
    }
    start(exchange, url, exchange->request.maxRedirects);
    return call;
}

void HttpClient::start(const std::shared_ptr<Exchange> &exchange, const QUrl &url, int redirectsLeft)
{
    const HttpRequest &request = exchange->request;
    QNetworkRequest networkRequest(url);
    networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                                QNetworkRequest::ManualRedirectPolicy);
    networkRequest.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                                QNetworkRequest::AlwaysNetwork);
    networkRequest.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    networkRequest.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    networkRequest.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    for (const auto &[name, value] : request.headers)
        networkRequest.setRawHeader(name, value);

    // Each hop starts its count anew, so the size limit applies to every answer on its own and a
    // redirect's body is not mixed into the final one. The deadline and clock, started in send(),
    // run on across hops.
    exchange->body.clear();
    exchange->received = 0;
    QNetworkReply *reply = nullptr;
    switch (request.method) {
    case HttpRequest::Method::Get:
        reply = network()->get(networkRequest);
        break;
    case HttpRequest::Method::Head:
        reply = network()->head(networkRequest);
        break;
    case HttpRequest::Method::Post:
        networkRequest.setHeader(QNetworkRequest::ContentTypeHeader,
                                 request.contentType.isEmpty() ? QByteArray("application/json")
                                                               : request.contentType);
        reply = network()->post(networkRequest, request.body);
        break;
    }
    exchange->state->reply = reply;

    if (exchange->hadContext) {
        // The reply is the receiver, so this connection ends with it and does not pile up on a
        // long-lived context.
        QObject::connect(exchange->context, &QObject::destroyed, reply, [state = exchange->state] {
            state->cancelled = true;
            state->done = true;
            if (state->reply)
                state->reply->abort();
        });
    }

    QObject::connect(reply, &QNetworkReply::readyRead, this, [this, exchange, reply] {
        if (exchange->state->done)
            return;
        const QByteArray chunk = reply->readAll();
        exchange->received += chunk.size();
        // Counted even when the body is not kept. Exactly maxBodySize bytes pass; one more fails
        // the request and aborts the transfer.
        if (exchange->received > exchange->request.maxBodySize) {
            HttpResponse response;
            response.failure = HttpResponse::Failure::TooLarge;
            finish(exchange, std::move(response));
            return;
        }
        if (exchange->request.keepBody)
            exchange->body += chunk;
    });

    QObject::connect(reply, &QNetworkReply::finished, this, [this, exchange, reply, redirectsLeft] {
        // Comes before the done check, since aborted replies also end up here and must be
        // released.
        reply->deleteLater();
        if (exchange->state->done)
            return;
        const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        const QNetworkReply::NetworkError error = reply->error();
        // Qt reports 4xx and 5xx as errors too; only a missing status means no answer came.
        const bool transportError = error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
        // A 404 carries a status and an error above the transport range, so it goes on as a
        // response; a connection lost midway may have a status too but fails.
        if (!statusAttribute.isValid() || transportError) {
            HttpResponse response;
            response.failure = HttpResponse::Failure::Transport;
            finish(exchange, std::move(response));
            return;
        }
        const QByteArray rest = reply->readAll();
        exchange->received += rest.size();
        if (exchange->received > exchange->request.maxBodySize) {
            HttpResponse response;
            response.failure = HttpResponse::Failure::TooLarge;
            finish(exchange, std::move(response));
            return;
        }
        if (exchange->request.keepBody)
            exchange->body += rest;

        HttpResponse response;
        response.status = statusAttribute.toInt();
        response.finalUrl = reply->url();
        for (const auto &[name, value] : reply->rawHeaderPairs())
            response.headers.append({name.toLower(), value});
        response.body = exchange->body;

        const int status = *response.status;
        const bool redirect = status == 301 || status == 302 || status == 303 || status == 307
                              || status == 308;
        const QByteArray location = response.header("location");
        if (redirect && !location.isEmpty()
            && exchange->request.redirects != HttpRequest::Redirects::None) {
            const QUrl from = reply->url();
            const QUrl to = from.resolved(QUrl::fromEncoded(location));
            bool allowed = to.isValid() && !to.host().isEmpty();
            if (allowed && exchange->request.redirects == HttpRequest::Redirects::SameOrigin) {
                // Missing ports are filled with the scheme's default, so an https address without
                // a port and one with 443 are the same origin.
                allowed = to.scheme() == from.scheme() && to.host() == from.host()
                          && to.port(from.scheme() == QLatin1String("https") ? 443 : 80)
                                 == from.port(from.scheme() == QLatin1String("https") ? 443 : 80);
            }
            if (allowed && exchange->request.redirects == HttpRequest::Redirects::HttpsOnly) {
                allowed = to.scheme() == QLatin1String("https")
                          || (to.scheme() == QLatin1String("http")
                              && from.scheme() == QLatin1String("http"));
            }
            if (allowed) {
                // With maxRedirects 2, two redirects are followed and the third fails the request.
                if (redirectsLeft <= 0) {
                    HttpResponse tooMany;
                    tooMany.failure = HttpResponse::Failure::Transport;
                    finish(exchange, std::move(tooMany));
                    return;
                }
                // After 301, 302 or 303 a POST goes on as a GET without its body; 307 and 308
                // repeat it unchanged.
                if (exchange->request.method == HttpRequest::Method::Post && status != 307 && status != 308) {
                    exchange->request.method = HttpRequest::Method::Get;
                    exchange->request.body.clear();
                }
                start(exchange, to, redirectsLeft - 1);
                return;
            }
        }
        // Also reached by a redirect that was not followed: the caller then gets the 3xx response
        // itself.
        finish(exchange, std::move(response));
    });
}

void HttpClient::finish(const std::shared_ptr<Exchange> &exchange, HttpResponse response)
{
    if (exchange->state->done)
        return;
    exchange->state->done = true;
    exchange->deadline.stop();
    if (exchange->state->reply) {
        QNetworkReply *reply = exchange->state->reply;
        exchange->state->reply = nullptr;
        if (reply->isRunning())
            reply->abort();
    }
    // A context that is gone takes the callback with it, as the callback may refer to it.
    if (exchange->hadContext && !exchange->context)
        return;
    response.elapsed = std::chrono::milliseconds(exchange->clock.elapsed());
    if (exchange->done)
        exchange->done(response);
}
