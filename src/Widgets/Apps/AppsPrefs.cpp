#include "Widgets/Apps/AppsPrefs.h"

#include <QFileInfo>

AppsPrefs::AppsPrefs(UserDefaults &defaults, QObject *parent)
    : QObject(parent)
    , m_pinnedApps(this, &AppsPrefs::pinnedAppsChanged, defaults, QStringLiteral("pinnedApps"), installedDefaults())
{
}

// Desktop entries standing in for the default favourite apps: a browser, music, notes and
// calendar. Only those installed are kept.
QList<QUrl> AppsPrefs::installedDefaults()
{
    static const QStringList paths = {
        QStringLiteral("/usr/share/applications/firefox-esr.desktop"),
        QStringLiteral("/usr/share/applications/org.gnome.Music.desktop"),
        QStringLiteral("/usr/share/applications/org.gnome.TextEditor.desktop"),
        QStringLiteral("/usr/share/applications/org.gnome.Calendar.desktop"),
    };
    QList<QUrl> apps;
    for (const QString &path : paths) {
        if (QFileInfo::exists(path))
            apps.append(QUrl::fromLocalFile(path));
    }
    return apps;
}
