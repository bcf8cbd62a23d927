/*
 * Serves the settings page's rows from the shared preferences and itself keeps just the selection,
 * a set of local paths. Edits to the pins are written to the preferences; their change signal
 * comes back to the constructor's handler, which trims the selection and tells QML to read again.
 * Selecting touches no preference, so it emits the signal directly.
 */
#include "Widgets/Apps/AppsSettingsModel.h"

#include "Platform/DesktopEntryCatalogue.h"
#include "Support/ReorderList.h"
#include "Widgets/Apps/AppsPrefs.h"

AppsSettingsModel::AppsSettingsModel(QObject *parent)
    : QObject(parent)
{
    connect(&AppsPrefs::shared(), &AppsPrefs::pinnedAppsChanged, this, [this] {
        // Applications that are gone from the list leave the selection too.
        QSet<QString> paths;
        for (const QUrl &app : AppsPrefs::shared().pinnedApps())
            paths.insert(app.toLocalFile());
        m_selection.intersect(paths);
        emit appsChanged();
    });
    // Names and icons come in as the entries are read.
    connect(&DesktopEntryCatalogue::shared(), &DesktopEntryCatalogue::changed, this, &AppsSettingsModel::appsChanged);
}

QVariantList AppsSettingsModel::apps() const
{
    QVariantList list;
    DesktopEntryCatalogue &catalogue = DesktopEntryCatalogue::shared();
    for (const QUrl &app : AppsPrefs::shared().pinnedApps()) {
        const QString path = app.toLocalFile();
        list.append(QVariantMap{{QStringLiteral("path"), path},
                                {QStringLiteral("name"), catalogue.nameOf(path)},
                                {QStringLiteral("icon"), catalogue.iconOf(path)},
                                {QStringLiteral("selected"), m_selection.contains(path)}});
    }
    return list;
}

void AppsSettingsModel::select(const QString &path, bool extend)
{
    if (!extend) {
        m_selection = {path};
    } else if (m_selection.contains(path)) {
        m_selection.remove(path);
    } else {
        m_selection.insert(path);
    }
    emit appsChanged();
}

void AppsSettingsModel::removeSelected()
{
    AppsPrefs &prefs = AppsPrefs::shared();
    QList<QUrl> apps = prefs.pinnedApps();
    // The predicate reads m_selection, so this has to run before the selection is cleared.
    // Clearing before the list is stored means that rows read on the change signal show nothing
    // selected.
    apps.removeIf([this](const QUrl &app) { return m_selection.contains(app.toLocalFile()); });
    m_selection.clear();
    prefs.setPinnedApps(apps);
}

void AppsSettingsModel::moveRow(int from, int to)
{
    AppsPrefs &prefs = AppsPrefs::shared();
    prefs.setPinnedApps(reorderedList(prefs.pinnedApps(), {from}, to));
}

QList<QUrl> AppsSettingsModel::withAdded(const QList<QUrl> &pinned, const QList<QUrl> &chosen)
{
    QList<QUrl> apps = pinned;
    for (const QUrl &app : chosen) {
        // Tested against the growing result, so a file chosen twice is added once: A pinned with
        // B, B, A chosen gives A, B. URLs that are not local files are passed over.
        if (app.isLocalFile() && !apps.contains(app))
            apps.append(app);
    }
    return apps;
}

void AppsSettingsModel::addApps(const QList<QUrl> &chosen)
{
    AppsPrefs &prefs = AppsPrefs::shared();
    const QList<QUrl> apps = withAdded(prefs.pinnedApps(), chosen);
    // Choosing only applications that are already pinned leaves the list equal, and then nothing
    // is stored.
    if (apps != prefs.pinnedApps())
        prefs.setPinnedApps(apps);
}
