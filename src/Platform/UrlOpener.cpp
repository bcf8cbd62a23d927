#include "Platform/UrlOpener.h"

#include <QDesktopServices>

namespace {

UrlOpener *g_override = nullptr;

} // namespace

bool UrlOpener::isWebLink(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("https") || scheme == QLatin1String("http"))
           && !url.host().isEmpty();
}

bool UrlOpener::openWebLink(const QUrl &url)
{
    return isWebLink(url) && open(url);
}

UrlOpener &UrlOpener::shared()
{
    if (g_override)
        return *g_override;
    static DesktopUrlOpener real;
    return real;
}

void UrlOpener::setShared(UrlOpener *opener)
{
    g_override = opener;
}

bool DesktopUrlOpener::open(const QUrl &url)
{
    return url.isValid() && QDesktopServices::openUrl(url);
}
