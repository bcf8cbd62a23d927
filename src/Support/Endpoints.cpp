#include "Support/Endpoints.h"

#include <QHash>
#include <QtGlobal>

#include <cstring>

namespace Endpoints {

namespace {

struct Row
{
    const char *id;
    const char *url;
};

// The built-in addresses. Every service's base address lives here and nowhere else.
constexpr Row table[] = {
    {geocoding, "https://geocoding-api.open-meteo.com/v1/search"},
};

QHash<QString, QUrl> &overrides()
{
    static QHash<QString, QUrl> map;
    return map;
}

} // namespace

QUrl builtIn(const char *id)
{
    for (const Row &row : table) {
        if (std::strcmp(row.id, id) == 0)
            return QUrl(QString::fromLatin1(row.url));
    }
    return {};
}

QUrl base(const char *id)
{
    const QString key = QString::fromLatin1(id);
    if (const auto it = overrides().constFind(key); it != overrides().cend())
        return *it;
    const QByteArray env = qgetenv(("TAMSEL_ENDPOINT_" + key.toUpper()).toLatin1().constData());
    if (!env.isEmpty()) {
        const QUrl url(QString::fromUtf8(env), QUrl::StrictMode);
        if (url.isValid() && !url.scheme().isEmpty())
            return url;
    }
    return builtIn(id);
}

void setOverride(const char *id, const QUrl &url)
{
    if (url.isEmpty())
        overrides().remove(QString::fromLatin1(id));
    else
        overrides().insert(QString::fromLatin1(id), url);
}

} // namespace Endpoints
