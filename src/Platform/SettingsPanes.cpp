/*
 * Gives each settings pane one GNOME and one KDE desktop entry and starts the first that is
 * installed. open() goes through entryFor(), which takes the order from candidates() and looks
 * each id up on disk, and hands the path it finds to DesktopApps. While a function is held in
 * opener(), it replaces that whole route.
 */
#include "Platform/SettingsPanes.h"

#include "Platform/DesktopApps.h"

#include <QStandardPaths>

namespace SettingsPanes {

namespace {

std::function<bool(Pane)> &opener()
{
    static std::function<bool(Pane)> f;
    return f;
}

struct Entries
{
    const char *gnome;
    const char *kde;
};

Entries entries(Pane pane)
{
    switch (pane) {
    case Pane::Power: return {"gnome-power-panel.desktop", "kcm_powerdevilprofilesconfig.desktop"};
    case Pane::Displays: return {"gnome-display-panel.desktop", "kcm_kscreen.desktop"};
    case Pane::Storage: return {"org.gnome.baobab.desktop", "org.kde.filelight.desktop"};
    case Pane::SystemMonitor:
        return {"gnome-system-monitor.desktop", "org.kde.plasma-systemmonitor.desktop"};
    }
    return {"", ""};
}

} // namespace

QStringList candidates(Pane pane, const QString &currentDesktop)
{
    const Entries e = entries(pane);
    const QString gnome = QString::fromLatin1(e.gnome);
    const QString kde = QString::fromLatin1(e.kde);
    // The value is a colon-separated list: "ubuntu:GNOME" becomes UBUNTU and GNOME, so GNOME's
    // entry leads. Only a whole part equal to KDE, in either case, puts KDE's first.
    const QStringList desktops = currentDesktop.toUpper().split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (desktops.contains(QLatin1String("KDE")))
        return {kde, gnome};
    return {gnome, kde};
}

QString entryFor(Pane pane, const QString &currentDesktop)
{
    for (const QString &id : candidates(pane, currentDesktop)) {
        const QString path = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, id);
        if (!path.isEmpty())
            return path;
    }
    return {};
}

bool open(Pane pane)
{
    if (opener())
        return opener()(pane);
    const QString path = entryFor(pane, qEnvironmentVariable("XDG_CURRENT_DESKTOP"));
    if (path.isEmpty())
        return false;
    // True means an entry was found and passed on, not that its program came up.
    DesktopApps::shared().launch(path);
    return true;
}

void setOpener(std::function<bool(Pane)> f)
{
    opener() = std::move(f);
}

} // namespace SettingsPanes
