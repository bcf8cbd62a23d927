/*
 * Builds the suggestion rows afresh on each read from the tracker's ranking, the pinned
 * applications and the limit, and caches none of them. A change to any of the three is passed on
 * as rowsChanged, which makes the view read again. In demo mode fixed rows replace the ranking and
 * the desktop's records are not held open.
 */
#include "Widgets/Apps/SuggestedAppsModel.h"

#include "Platform/DesktopEntryCatalogue.h"
#include "Support/Demo.h"
#include "Widgets/Apps/AppsPrefs.h"
#include "Widgets/Apps/DesktopAppUsage.h"

namespace {

// Pins are stored as URLs and suggestions come as paths, so both are compared by identity.
QSet<QString> pinnedIdentities()
{
    QSet<QString> pinned;
    for (const QUrl &app : AppsPrefs::shared().pinnedApps())
        pinned.insert(DesktopEntryCatalogue::identity(app.toLocalFile()));
    return pinned;
}

// These rows have an empty path, which add ignores, so passing one back pins nothing.
QVariantList demoRows()
{
    const auto row = [](const char *name, const char *icon, const QString &detail) {
        return QVariantMap{{QStringLiteral("path"), QString()},
                           {QStringLiteral("name"), QString::fromLatin1(name)},
                           {QStringLiteral("icon"), QString::fromLatin1(icon)},
                           {QStringLiteral("detail"), detail}};
    };
    return {row("Terminal", "utilities-terminal", AppUsageTracker::activeDetail(7500)),
            row("Calculator", "accessories-calculator", AppUsageTracker::activeDetail(2880)),
            row("Image Viewer", "image-viewer", AppUsageTracker::openedDetail(23))};
}

} // namespace

SuggestedAppsModel::SuggestedAppsModel(QObject *parent)
    : QObject(parent)
{
    connect(&AppUsageTracker::shared(), &AppUsageTracker::suggestionsChanged, this, &SuggestedAppsModel::rowsChanged);
    connect(&AppsPrefs::shared(), &AppsPrefs::pinnedAppsChanged, this, &SuggestedAppsModel::rowsChanged);
    // The settings page shows suggestions with no apps tile on the bar: the desktop's records
    // are read for as long as a list is up.
    if (!Demo::isOn()) {
        DesktopAppUsage::shared().holdOpen();
        // Remembers that a hold was taken, so the destructor releases exactly what this object
        // acquired without asking about demo mode again.
        m_holding = true;
    }
}

SuggestedAppsModel::~SuggestedAppsModel()
{
    if (m_holding)
        DesktopAppUsage::shared().releaseHold();
}

void SuggestedAppsModel::setLimit(int limit)
{
    if (limit == m_limit)
        return;
    m_limit = limit;
    emit rowsChanged();
}

QList<AppSuggestion> SuggestedAppsModel::visible(const QList<AppSuggestion> &suggestions, const QSet<QString> &pinned,
                                                 int limit)
{
    QList<AppSuggestion> out;
    for (const AppSuggestion &s : suggestions) {
        // The limit counts accepted rows, so a pinned application uses up no place: with a limit
        // of 2 and A pinned, the suggestions A, B, C give B and C. A limit of zero or less gives
        // an empty list.
        if (out.size() >= limit)
            break;
        if (!pinned.contains(DesktopEntryCatalogue::identity(s.url)))
            out.append(s);
    }
    return out;
}

QVariantList SuggestedAppsModel::rows() const
{
    // A limit above the number of demo rows simply returns them all.
    if (Demo::isOn())
        return demoRows().mid(0, m_limit);
    QVariantList list;
    DesktopEntryCatalogue &catalogue = DesktopEntryCatalogue::shared();
    for (const AppSuggestion &s : visible(AppUsageTracker::shared().suggestions(), pinnedIdentities(), m_limit)) {
        list.append(QVariantMap{{QStringLiteral("path"), s.url},
                                {QStringLiteral("name"), catalogue.nameOf(s.url)},
                                {QStringLiteral("icon"), catalogue.iconOf(s.url)},
                                {QStringLiteral("detail"), s.detail}});
    }
    return list;
}

void SuggestedAppsModel::refresh()
{
    // Nothing is returned here; the new ranking arrives later through suggestionsChanged.
    if (!Demo::isOn())
        AppUsageTracker::shared().refreshSuggestions();
}

void SuggestedAppsModel::add(const QString &path)
{
    if (path.isEmpty())
        return;
    // The list is read, extended and written back whole, with the new pin last. The row is not
    // removed here: it drops out when pinnedAppsChanged makes the view read the rows again.
    QList<QUrl> apps = AppsPrefs::shared().pinnedApps();
    apps.append(QUrl::fromLocalFile(path));
    AppsPrefs::shared().setPinnedApps(apps);
}
