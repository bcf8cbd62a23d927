/*
 * Reads the desktop's usage records on a worker, merges them per desktop id and keeps the last
 * result as a shared, immutable snapshot. A start of the service triggers a read, and so does a
 * change in a watched file or folder once the settle timer has run out. Each refresh takes a new
 * generation number, and an answer counts only while its number is the latest, so neither an
 * overtaken read nor one from before a stop can replace the result.
 */
#include "Widgets/Apps/DesktopAppUsage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "Platform/DesktopEntryCatalogue.h"
#include "Platform/OffThread.h"
#include "Preferences.h"
#include "Support/Demo.h"
#include "Widgets/Apps/GnomeAppState.h"
#include "Widgets/Apps/KdeActivityStats.h"
#include "Widgets/Apps/RecentlyUsedApps.h"

namespace {

// Larger files are no such records; reading them would only cost memory.
constexpr qint64 kMaxFileBytes = 32 * 1024 * 1024;

// A file that cannot be opened and one over the limit both give empty bytes. The bound on read()
// holds even if the file grows after the size check.
QByteArray readSmallFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileBytes)
        return {};
    return file.read(kMaxFileBytes);
}

QString defaultDataHome()
{
    const QString data = qEnvironmentVariable("XDG_DATA_HOME");
    // An empty or relative XDG_DATA_HOME fails this test and the home directory is used instead.
    if (QDir::isAbsolutePath(data))
        return data;
    return QDir::homePath() + QLatin1String("/.local/share");
}

} // namespace

DesktopAppUsage::DesktopAppUsage(Options options, QObject *parent)
    : Service(ServiceKey::apps, options.prefs ? options.prefs : &Preferences::shared(), parent)
    , m_folders(options.applicationFolders)
{
    const QString data = options.dataHome.isEmpty() ? defaultDataHome() : options.dataHome;
    m_places = {data + QLatin1String("/gnome-shell/application_state"),
                data + QLatin1String("/kactivitymanagerd/resources/database"),
                data + QLatin1String("/recently-used.xbel")};
    m_settle.setSingleShot(true);
    m_settle.setInterval(options.settle);
    connect(&m_settle, &QTimer::timeout, this, &DesktopAppUsage::refresh);
    // start() on a running timer begins the interval again: with 2 s, changes at 0, 1 and 1.5 s
    // lead to one read at 3.5 s.
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, &m_settle, qOverload<>(&QTimer::start));
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, &m_settle, qOverload<>(&QTimer::start));
    updateRunning();
}

AppUses DesktopAppUsage::read(const Places &places, const QStringList &applicationFolders)
{
    QList<AppUses> sources;
    if (QFileInfo(places.gnomeState).isFile())
        sources.append(GnomeAppState::parse(readSmallFile(places.gnomeState)));
    if (QFileInfo(places.kdeDatabase).isFile()) {
        if (const auto rows = KdeActivityStats::readRows(places.kdeDatabase))
            sources.append(KdeActivityStats::uses(*rows));
    }
    if (QFileInfo(places.recentFiles).isFile()) {
        const QList<RecentApplication> recent = RecentlyUsedApps::parse(readSmallFile(places.recentFiles));
        // The entries are read only when some application needs placing.
        if (!recent.isEmpty()) {
            const QStringList folders =
                applicationFolders.isEmpty() ? DesktopEntryCatalogue::applicationFolders() : applicationFolders;
            sources.append(RecentlyUsedApps::resolve(recent, DesktopEntryCatalogue::scan(folders, {})));
        }
    }
    return AppUsesMerge::merged(sources);
}

bool DesktopAppUsage::needed() const
{
    return !Demo::isOn() && Service::needed();
}

void DesktopAppUsage::onStart()
{
    refresh();
}

void DesktopAppUsage::onStop()
{
    m_settle.stop();
    m_current = false;
    // A read still under way is not waited for; its answer is dropped.
    ++m_generation;
    const QStringList watched = m_watcher.files() + m_watcher.directories();
    if (!watched.isEmpty())
        m_watcher.removePaths(watched);
}

void DesktopAppUsage::refresh()
{
    // Watching before reading means that a change made during the read starts the timer and leads
    // to another read.
    watch();
    const quint64 generation = ++m_generation;
    // The worker gets its own copies of the places and folders, so it touches no member of this
    // object.
    offThread(
        this, [places = m_places, folders = m_folders] { return read(places, folders); },
        [this, generation](AppUses uses) {
            if (generation != m_generation)
                return;
            m_current = true;
            // A replaced file is back by now: follow it again.
            watch();
            if (uses != *m_uses) {
                // The snapshot is replaced, never modified, so whoever still holds the earlier
                // pointer, a worker included, keeps reading unchanged data.
                m_uses = std::make_shared<const AppUses>(std::move(uses));
                emit usesChanged();
            }
            emit readFinished();
        });
}

void DesktopAppUsage::watch()
{
    if (!isRunning())
        return;
    QStringList wanted;
    for (const QString &path : {m_places.gnomeState, m_places.kdeDatabase, m_places.recentFiles}) {
        const QFileInfo file(path);
        if (file.isFile())
            wanted.append(path);
        // The folder is watched even while the file is missing, so that the file's creation is
        // noticed.
        if (file.dir().exists())
            wanted.append(file.absolutePath());
    }
    wanted.removeDuplicates();
    const QStringList watched = m_watcher.files() + m_watcher.directories();
    QStringList missing;
    for (const QString &path : std::as_const(wanted)) {
        if (!watched.contains(path))
            missing.append(path);
    }
    if (!missing.isEmpty())
        m_watcher.addPaths(missing);
}
