/*
 * Checks a typed address part by part and builds a base address from the parts that passed, to
 * which the interface's paths are then added. An address that fails a check is refused, not
 * corrected.
 */
#include "Widgets/Ask/LocalEndpoint.h"

namespace LocalEndpoint {

std::optional<QUrl> parse(const QString &text)
{
    QString typed = text.trimmed();
    if (typed.isEmpty())
        return std::nullopt;
    // Without this, "localhost:11434" would be read as the scheme "localhost" followed by a path.
    if (!typed.contains(QLatin1String("://")))
        typed.prepend(QLatin1String("http://"));
    const QUrl url(typed, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("http"))
        return std::nullopt;
    if (!url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment())
        return std::nullopt;
    // QUrl lower-cases the host and writes other IPv4 forms ("127.1") out in full.
    const QString host = url.host();
    if (host != QLatin1String("127.0.0.1") && host != QLatin1String("localhost"))
        return std::nullopt;
    const QString path = url.path();
    if (!path.isEmpty() && path != QLatin1String("/") && path != QLatin1String("/v1")
        && path != QLatin1String("/v1/"))
        return std::nullopt;
    // A missing port becomes 80 and is written out, so "localhost" and "localhost:80" give equal
    // bases.
    const int port = url.port(80);
    if (port < 1 || port > 65535)
        return std::nullopt;
    // Built afresh, so a typed "/v1/" is not carried into the base.
    QUrl base;
    base.setScheme(QStringLiteral("http"));
    base.setHost(host);
    base.setPort(port);
    return base;
}

QUrl modelsUrl(const QUrl &base)
{
    QUrl url = base;
    url.setPath(QStringLiteral("/v1/models"));
    return url;
}

QUrl chatUrl(const QUrl &base)
{
    QUrl url = base;
    url.setPath(QStringLiteral("/v1/chat/completions"));
    return url;
}

} // namespace LocalEndpoint
