/*
 * Holds the desktop entries of a list of applications folders, indexed by identity and by desktop
 * id. The static scan() and read() work from their arguments and are handed to a worker; the
 * results come back to the object, where setEntries() swaps the list, rebuilds both indexes and
 * emits changed. Paths outside the list can be read singly into m_extra, which the next finished
 * reload empties. Pointers from find(), findId() and cached() point into these containers, so they
 * hold only until the contents change.
 */
#include "Platform/DesktopEntryCatalogue.h"

#include "Platform/AppId.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLocale>
#include <QStandardPaths>

#include "Platform/OffThread.h"

namespace {

constexpr qint64 kMaxEntryBytes = 1 << 20;

QString language()
{
    return QLocale().name();
}

} // namespace

QString AppEntry::displayName() const
{
    return entry.name.isEmpty() ? DesktopEntryCatalogue::baseName(path) : entry.name;
}

DesktopEntryCatalogue &DesktopEntryCatalogue::shared()
{
    // Lives for the process; reachable, so never reported as a leak.
    static DesktopEntryCatalogue *instance = [] {
        auto *catalogue = new DesktopEntryCatalogue(applicationFolders());
        // Watching starts before the first scan, so a folder changed while that scan runs leads to
        // another one.
        catalogue->watch();
        catalogue->reload();
        return catalogue;
    }();
    return *instance;
}

DesktopEntryCatalogue::DesktopEntryCatalogue(QStringList folders, QObject *parent)
    : QObject(parent)
    , m_folders(std::move(folders))
{
    // Each change reported by the watcher starts this timer anew, so a burst of changes, such as a
    // package installation, ends in one scan a second after the last.
    m_rescan.setSingleShot(true);
    m_rescan.setInterval(1000);
    connect(&m_rescan, &QTimer::timeout, this, &DesktopEntryCatalogue::reload);
}

DesktopEntryCatalogue::~DesktopEntryCatalogue() = default;

QStringList DesktopEntryCatalogue::applicationFolders()
{
    QStringList folders;
    QString home = qEnvironmentVariable("XDG_DATA_HOME");
    if (home.isEmpty() || !QDir::isAbsolutePath(home))
        home = QDir::homePath() + QStringLiteral("/.local/share");
    folders << home + QStringLiteral("/applications");
    QString dirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dirs.isEmpty())
        dirs = QStringLiteral("/usr/local/share:/usr/share");
    for (const QString &dir : dirs.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        if (!QDir::isAbsolutePath(dir))
            continue;
        // cleanPath() makes "/usr/share/" and "/usr/share" the same folder, which keeps such
        // duplicates out; the order of the list decides which folder wins in scan().
        const QString folder = QDir::cleanPath(dir) + QStringLiteral("/applications");
        if (!folders.contains(folder))
            folders << folder;
    }
    return folders;
}

QString DesktopEntryCatalogue::identity(const QString &path)
{
    const QFileInfo info(QDir::cleanPath(path));
    // canonicalFilePath() is empty for a folder that does not exist; the cleaned path then serves
    // as the identity.
    const QString folder = QFileInfo(info.path()).canonicalFilePath();
    return folder.isEmpty() ? info.filePath() : folder + QLatin1Char('/') + info.fileName();
}

QString DesktopEntryCatalogue::baseName(const QString &path)
{
    QString name = QFileInfo(path).fileName();
    if (const qsizetype dot = name.lastIndexOf(QLatin1Char('.')); dot > 0)
        name.truncate(dot);
    return name;
}

bool DesktopEntryCatalogue::isEntryPath(const QString &path)
{
    // The suffix has 8 characters, so a file named just ".desktop" does not pass.
    return path.endsWith(QLatin1String(".desktop")) && QFileInfo(path).fileName().size() > 8;
}

bool DesktopEntryCatalogue::isOwnEntry(const QString &path)
{
    return path.endsWith(QLatin1String("/tamsel.desktop"))
           || path.endsWith(QLatin1Char('/') + AppId::desktopId() + QLatin1String(".desktop"));
}

std::optional<AppEntry> DesktopEntryCatalogue::read(const QString &path, const QString &lang, const QString &id)
{
    QFile file(path);
    if (!isEntryPath(path) || !file.open(QIODevice::ReadOnly) || file.size() > kMaxEntryBytes)
        return std::nullopt;
    // The limit is given here as well, so a file that grows after the size check is still read
    // only up to it.
    const auto entry = DesktopEntry::parse(file.read(kMaxEntryBytes), lang);
    if (!entry)
        return std::nullopt;
    AppEntry app;
    app.id = id.isEmpty() ? QFileInfo(path).fileName() : id;
    app.path = path;
    app.identity = identity(path);
    app.entry = *entry;
    if (const auto args = ExecLine::split(entry->exec)) {
        const QString found = QStandardPaths::findExecutable(args->first());
        app.program = found.isEmpty() ? QString() : QFileInfo(found).canonicalFilePath();
    }
    if (!entry->tryExec.isEmpty())
        app.tryExecFound = !QStandardPaths::findExecutable(entry->tryExec).isEmpty();
    return app;
}

QList<AppEntry> DesktopEntryCatalogue::scan(const QStringList &folders, const QString &lang)
{
    QList<AppEntry> entries;
    QSet<QString> ids;
    const auto add = [&](const QString &path, const QString &id) {
        if (ids.contains(id))
            return;
        // A file that is no entry does not shadow the id.
        if (auto app = read(path, lang, id)) {
            // Hidden entries take their id too, which is how one in the user's folder suppresses
            // the entry of the same id in a later folder.
            ids.insert(id);
            entries.append(std::move(*app));
        }
    };
    for (const QString &folder : folders) {
        const QDir dir(folder);
        const QFileInfoList items = dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        for (const QFileInfo &item : items) {
            if (item.isDir()) {
                const QDir sub(item.filePath());
                // A file kate.desktop in the subfolder kde gets the id "kde-kate.desktop"; deeper
                // folders are not entered.
                for (const QFileInfo &file : sub.entryInfoList({QStringLiteral("*.desktop")}, QDir::Files, QDir::Name))
                    add(file.filePath(), item.fileName() + QLatin1Char('-') + file.fileName());
            } else if (isEntryPath(item.fileName())) {
                add(item.filePath(), item.fileName());
            }
        }
    }
    return entries;
}

void DesktopEntryCatalogue::setEntries(QList<AppEntry> entries)
{
    // A scan still under way would bring older contents.
    ++m_generation;
    m_entries = std::move(entries);
    m_byIdentity.clear();
    m_byId.clear();
    // The indexes hold positions in m_entries, so they must be rebuilt with every new list.
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        m_byIdentity.insert(m_entries[i].identity, i);
        m_byId.insert(m_entries[i].id, i);
    }
    m_loaded = true;
    emit changed();
}

void DesktopEntryCatalogue::reload()
{
    // Two reloads in a row take, say, 4 and 5; when the result of 4 arrives, m_generation is 5 and
    // it is dropped.
    const quint64 generation = ++m_generation;
    // Folders and language are copied into the task before it leaves this thread, so the worker
    // touches no members.
    offThread(
        this, [folders = m_folders, lang = language()] { return scan(folders, lang); },
        [this, generation](QList<AppEntry> entries) {
            // A newer scan is on its way; this one is already out of date.
            if (generation != m_generation)
                return;
            // Emptied before setEntries(), because that emits changed, and listeners asking for
            // names then must not get the old single reads.
            m_extra.clear();
            setEntries(std::move(entries));
            if (m_watcher)
                watch();
        });
}

void DesktopEntryCatalogue::watch()
{
    if (!m_watcher) {
        m_watcher = new QFileSystemWatcher(this);
        connect(m_watcher, &QFileSystemWatcher::directoryChanged, &m_rescan, qOverload<>(&QTimer::start));
    }
    // The folders and their subfolders, as far as they exist now; a scan after a change
    // watches what appeared since.
    QStringList paths;
    for (const QString &folder : std::as_const(m_folders)) {
        const QFileInfo info(folder);
        if (!info.isDir())
            continue;
        paths << folder;
        for (const QFileInfo &sub : QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
            paths << sub.filePath();
    }
    const QStringList watched = m_watcher->directories();
    QStringList added;
    for (const QString &path : std::as_const(paths)) {
        if (!watched.contains(path))
            added << path;
    }
    // addPaths() prints a warning for an empty list.
    if (!added.isEmpty())
        m_watcher->addPaths(added);
}

const AppEntry *DesktopEntryCatalogue::find(const QString &path) const
{
    const auto it = m_byIdentity.constFind(identity(path));
    return it == m_byIdentity.constEnd() ? nullptr : &m_entries[*it];
}

const AppEntry *DesktopEntryCatalogue::findId(const QString &desktopId) const
{
    const auto it = m_byId.constFind(desktopId);
    return it == m_byId.constEnd() ? nullptr : &m_entries[*it];
}

const AppEntry *DesktopEntryCatalogue::cached(const QString &path)
{
    if (const AppEntry *entry = find(path))
        return entry;
    const auto it = m_extra.constFind(identity(path));
    // A stored empty optional means the file was read and gave no entry. Answering null without a
    // new read keeps a listener that asks again on changed from starting read after read.
    if (it != m_extra.constEnd())
        return it->has_value() ? &**it : nullptr;
    readInBackground(path);
    return nullptr;
}

QString DesktopEntryCatalogue::nameOf(const QString &path)
{
    const AppEntry *entry = cached(path);
    return entry ? entry->displayName() : baseName(path);
}

QString DesktopEntryCatalogue::iconOf(const QString &path)
{
    const AppEntry *entry = cached(path);
    return entry ? entry->entry.icon : QString();
}

void DesktopEntryCatalogue::readInBackground(const QString &path)
{
    const QString key = identity(path);
    // One read per identity at a time, however often the name is asked for while it runs.
    if (m_reading.contains(key))
        return;
    m_reading.insert(key);
    offThread(
        this, [path, lang = language()] { return read(path, lang); },
        [this, key](std::optional<AppEntry> entry) {
            // m_reading and m_extra are both up to date before changed is emitted, so a listener
            // calling nameOf() from it finds the result.
            m_reading.remove(key);
            m_extra.insert(key, std::move(entry));
            emit changed();
        });
}

void DesktopEntryCatalogue::lookUp(const QString &path, std::function<void(std::optional<AppEntry>)> done)
{
    // For a path in the list, done runs before lookUp() returns; otherwise it runs later, so
    // callers must cope with both orders.
    if (const AppEntry *entry = find(path)) {
        done(*entry);
        return;
    }
    offThread(
        this, [path, lang = language()] { return read(path, lang); }, std::move(done));
}
