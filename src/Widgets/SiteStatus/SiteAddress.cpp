/*
 * Decides which addresses may be watched. Typed text and the stored list both pass through
 * isWatchable(), so the two ways in obey one rule.
 */
#include "Widgets/SiteStatus/SiteAddress.h"

#include <QUrl>

#include "Support/TextTrim.h"

namespace SiteAddress {

bool isWatchable(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid())
        return false;
    if (url.host().isEmpty() || !url.host().contains(u'.'))
        return false;
    const qsizetype colon = address.indexOf(u':');
    const QStringView scheme = colon < 0 ? QStringView() : QStringView(address).left(colon);
    return scheme == u"http" || scheme == u"https";
}

std::optional<QString> normalise(const QString &typed)
{
    QString text = typed.trimmed();
    if (!text.contains(QLatin1String("://")))
        text.prepend(QLatin1String("https://"));
    if (!isWatchable(text))
        return std::nullopt;
    return text;
}

QString host(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty() ? url.host() : address;
}

QStringList fromStored(const QVariant &stored)
{
    QStringList sites;
    if (stored.metaType().id() != QMetaType::QVariantList && stored.metaType().id() != QMetaType::QStringList)
        return sites;
    for (const QVariant &value : stored.toList()) {
        // One entry that is not a string voids the whole list; a string that is not watchable is
        // only left out.
        if (value.metaType().id() != QMetaType::QString)
            return {};
        if (isWatchable(value.toString()))
            sites.append(value.toString());
    }
    return sites;
}

} // namespace SiteAddress
