/*
 * Builds the rows of the apps tile from the pinned list and turns clicks, menu choices and drops
 * into actions. No rows are cached: a read asks the preferences, the entry catalogue and the
 * running tracker afresh, and a change in any of the three is passed on as one signal that makes
 * QML read again. Edits to the pins go the other way, stored in the preferences as a whole new
 * list. In demo mode the rows are fixed and opening one does nothing.
 */
#include "Widgets/Apps/AppsModel.h"

#include "Platform/DesktopApps.h"
#include "Platform/DesktopEntryCatalogue.h"
#include "Platform/DesktopWindows.h"
#include "Support/Demo.h"
#include "Widgets/Apps/RunningAppsTracker.h"
#include "Widgets/Apps/AppsPrefs.h"

namespace {

QVariantMap row(const QString &path, const QString &name, const QString &icon, bool running)
{
    return {{QStringLiteral("path"), path},
            {QStringLiteral("name"), name},
            {QStringLiteral("icon"), icon},
            {QStringLiteral("running"), running}};
}

// Sample applications: theme icons every desktop has, the first two running.
QVariantList demoApps()
{
    return {row(QStringLiteral("/usr/share/applications/firefox-esr.desktop"), QStringLiteral("Firefox"),
                QStringLiteral("web-browser"), true),
            row(QStringLiteral("/usr/share/applications/org.gnome.Nautilus.desktop"), QStringLiteral("Files"),
                QStringLiteral("system-file-manager"), true),
            row(QStringLiteral("/usr/share/applications/org.gnome.TextEditor.desktop"), QStringLiteral("Text Editor"),
                QStringLiteral("accessories-text-editor"), false),
            row(QStringLiteral("/usr/share/applications/org.gnome.Calendar.desktop"), QStringLiteral("Calendar"),
                QStringLiteral("x-office-calendar"), false),
            row(QStringLiteral("/usr/share/applications/org.gnome.Terminal.desktop"), QStringLiteral("Terminal"),
                QStringLiteral("utilities-terminal"), false)};
}

} // namespace

AppsModel::AppsModel(QObject *parent)
    : QObject(parent)
{
    // Demo rows never change, so no source is connected and the signal stays silent.
    if (Demo::isOn())
        return;
    connect(&AppsPrefs::shared(), &AppsPrefs::pinnedAppsChanged, this, &AppsModel::appsChanged);
    connect(&RunningAppsTracker::shared(), &RunningAppsTracker::runningPathsChanged, this, &AppsModel::appsChanged);
    connect(&DesktopEntryCatalogue::shared(), &DesktopEntryCatalogue::changed, this, &AppsModel::appsChanged);
}

QVariantList AppsModel::apps() const
{
    if (Demo::isOn())
        return demoApps();
    QVariantList list;
    DesktopEntryCatalogue &catalogue = DesktopEntryCatalogue::shared();
    const RunningAppsTracker &running = RunningAppsTracker::shared();
    for (const QUrl &app : AppsPrefs::shared().pinnedApps()) {
        const QString path = app.toLocalFile();
        list.append(row(path, catalogue.nameOf(path), catalogue.iconOf(path), running.isRunning(path)));
    }
    return list;
}

bool AppsModel::missesWindows() const
{
    return !Demo::isOn() && DesktopWindows::shared().missesWindows();
}

void AppsModel::open(const QString &path)
{
    if (Demo::isOn())
        return;
    // Having no window is what leads to a launch, so an application that runs without a window
    // known to the tracker is launched again.
    if (const auto window = RunningAppsTracker::shared().newestWindow(path))
        DesktopWindows::shared().activate(*window);
    else
        DesktopApps::shared().launch(path);
}

void AppsModel::reveal(const QString &path)
{
    DesktopApps::shared().reveal({path});
}

void AppsModel::remove(const QString &path)
{
    // This is a copy, so the edit takes effect only through setPinnedApps(). The match is on whole
    // URLs: an entry goes if its URL equals the one built from the path.
    QList<QUrl> apps = AppsPrefs::shared().pinnedApps();
    apps.removeAll(QUrl::fromLocalFile(path));
    AppsPrefs::shared().setPinnedApps(apps);
}

AppsModel::Dropped AppsModel::withDropped(const QList<QUrl> &pinned, const QList<QUrl> &dropped)
{
    // With A pinned and A, B, B dropped, the result is A, B and accepted is true; with only A
    // dropped, the list comes back unchanged and accepted stays false.
    Dropped out{pinned, false};
    for (const QUrl &url : dropped) {
        // Checked against the growing list, so one entry dropped twice is pinned once.
        if (!url.isLocalFile() || !DesktopEntryCatalogue::isEntryPath(url.toLocalFile()) || out.pinned.contains(url))
            continue;
        out.pinned.append(url);
        out.accepted = true;
    }
    return out;
}

bool AppsModel::drop(const QList<QUrl> &urls)
{
    const Dropped result = withDropped(AppsPrefs::shared().pinnedApps(), urls);
    AppsPrefs::shared().setPinnedApps(result.pinned);
    return result.accepted;
}
