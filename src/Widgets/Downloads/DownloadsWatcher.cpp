/*
 * Lists a folder off the calling thread and publishes its newest entries as URLs, then repeats
 * this whenever the watcher signals a change. onStart calls watch, which lists first and then sets
 * up the watcher; onStop deletes the watcher, and start retries watch while there is none. Each
 * reload passes list and newest a copy of the path, and m_generation decides whether the result
 * reaches m_recent.
 */
#include "Widgets/Downloads/DownloadsWatcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QPointer>
#include <QStandardPaths>

#include "Platform/UrlOpener.h"
#include "Preferences.h"
#include "Support/Demo.h"
#include "Platform/OffThread.h"

DownloadsWatcher::DownloadsWatcher(Options options, QObject *parent)
    : Service(ServiceKey::downloads, options.prefs ? options.prefs : &Preferences::shared(), parent)
    , m_options(std::move(options))
    // Resolved once: the XDG user-dirs entry, as the desktop's own tools use it.
    , m_folder(m_options.folder.isEmpty()
                   ? QStandardPaths::writableLocation(QStandardPaths::DownloadLocation)
                   : m_options.folder)
{
    // The overrides of needed and onStart can be reached from this constructor but not from
    // Service's, and they rely on m_options and m_folder being set.
    updateRunning();
}

DownloadsWatcher::~DownloadsWatcher() = default;

bool DownloadsWatcher::needed() const
{
    return Service::needed() && !m_options.demo.value_or(Demo::isOn());
}

void DownloadsWatcher::onStart()
{
    watch();
}

void DownloadsWatcher::onStop()
{
    // The pointer is null afterwards, so isWatching turns false and a later start can watch again.
    // m_recent keeps its last list.
    delete std::exchange(m_watcher, nullptr);
}

void DownloadsWatcher::start()
{
    if (isRunning() && !m_watcher)
        watch();
}

void DownloadsWatcher::watch()
{
    // Runs before the folder check, so a missing folder publishes an empty list.
    reload();
    // Leaving m_watcher null is what lets start try again later.
    if (!QFileInfo(m_folder).isDir())
        return;
    auto *watcher = new QFileSystemWatcher(this);
    if (!watcher->addPath(m_folder)) {
        delete watcher;
        return;
    }
    // Entries added, removed or renamed; changes inside a file are not signalled.
    connect(watcher, &QFileSystemWatcher::directoryChanged, this, &DownloadsWatcher::reload);
    m_watcher = watcher;
}

void DownloadsWatcher::openFolder() const
{
    UrlOpener::shared().open(folder());
}

void DownloadsWatcher::reload()
{
    // If a change arrives while listing 3 runs, listing 4 starts and the result of 3 is discarded,
    // whichever finishes first.
    const int generation = ++m_generation;
    offThread(this, [folder = m_folder] { return newest(list(folder)); }, [this, generation](QList<QUrl> urls) {
        // A later listing has started: only the newest one publishes.
        if (generation != m_generation)
            return;
        m_recent = std::move(urls);
        emit recentChanged();
    });
}

bool DownloadsWatcher::isPartial(const QString &name)
{
    // suffix is the text after the last dot: "a.pdf.crdownload" matches, a file named just "part"
    // does not.
    const QString suffix = QFileInfo(name).suffix().toLower();
    return suffix == QLatin1String("download") || suffix == QLatin1String("crdownload")
           || suffix == QLatin1String("part");
}

QList<DownloadsWatcher::Entry> DownloadsWatcher::list(const QString &folder)
{
    QList<Entry> entries;
    // QDir would take an empty path as the current working directory.
    if (folder.isEmpty())
        return entries;
    const QDir dir(folder);
    // System adds broken symbolic links and special files; without Hidden, dot files stay out.
    const QFileInfoList infos = dir.entryInfoList(
        QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QFileInfo &info : infos) {
        if (isPartial(info.fileName()))
            continue;
        entries.append({info.absoluteFilePath(), info.metadataChangeTime(), info.lastModified()});
    }
    return entries;
}

QList<QUrl> DownloadsWatcher::newest(QList<Entry> entries)
{
    const auto dateOf = [](const Entry &e) {
        if (e.added.isValid())
            return e.added;
        if (e.modified.isValid())
            return e.modified;
        return QDateTime();
    };
    std::stable_sort(entries.begin(), entries.end(), [&](const Entry &a, const Entry &b) {
        const QDateTime da = dateOf(a);
        const QDateTime db = dateOf(b);
        // Dated entries go before undated ones, and two undated ones compare as equal, which keeps
        // the ordering strict as the sort requires.
        if (!db.isValid())
            return da.isValid();
        return da.isValid() && da > db;
    });
    QList<QUrl> urls;
    for (qsizetype i = 0; i < entries.size() && i < keptCount; ++i)
        urls.append(QUrl::fromLocalFile(entries[i].path));
    return urls;
}
