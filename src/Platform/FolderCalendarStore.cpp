/*
 * Serves events and tasks out of a folder of .ics files. Each request runs readFolder() or a write
 * on a pool of one thread, working on copies of what it needs, and the result comes back through a
 * callback. Reads end in take(), which keeps the latest Scan; authorizationStatus(), calendars()
 * and defaultCalendarForNewReminders() answer from that copy without touching the disk. Notices
 * from the watched folders restart m_settle, whose timeout emits changed() but reads nothing
 * itself: the scan is renewed by the next fetch or access request.
 */
#include "Platform/FolderCalendarStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUuid>

#include <algorithm>

#include "Platform/IcsCalendar.h"
#include "Platform/OffThread.h"

namespace {

using Authorization = CalendarStore::Authorization;
using Collection = FolderCalendarStore::Collection;
using Scan = FolderCalendarStore::Scan;

// The identifier of the calendar made of files directly in the folder.
const QString kRootCollection = QStringLiteral(".");

// Missing, unreadable and oversized files all give empty bytes, so callers can't tell them from an
// empty file.
QByteArray readSmallFile(const QString &path)
{
    QFile file(path);
    if (file.size() > IcsCalendar::maxFileSize || !file.open(QIODevice::ReadOnly))
        return {};
    // The read is capped as well, since the file can grow after its size was checked.
    return file.read(IcsCalendar::maxFileSize + 1);
}

// An invalid QColor means no usable colour was given. "#FF000080" gives red from its first seven
// characters, then alpha 0x80, which is 128.
QColor colorFromFile(const QString &path)
{
    // "#RRGGBB" or "#RRGGBBAA"; Qt reads eight digits as alpha first.
    const QString text = QString::fromUtf8(readSmallFile(path).left(64)).trimmed();
    static const QRegularExpression hex(QStringLiteral("^#[0-9A-Fa-f]{6}([0-9A-Fa-f]{2})?$"));
    if (!hex.match(text).hasMatch())
        return {};
    QColor c(text.left(7));
    if (text.size() == 9)
        c.setAlpha(text.mid(7, 2).toInt(nullptr, 16));
    return c;
}

// Sorting by name gives scans of an unchanged folder the same order, which the comparison in
// take() depends on.
QStringList icsFiles(const QString &dir)
{
    QStringList files;
    const QFileInfoList entries =
        QDir(dir).entryInfoList({QStringLiteral("*.ics")}, QDir::Files | QDir::Readable, QDir::Name);
    for (const QFileInfo &f : entries) {
        if (!f.fileName().startsWith(QLatin1Char('.')))
            files.append(f.filePath());
    }
    return files;
}

// A missing folder counts as not determined rather than denied. The execute permission is needed
// too: without it a directory's entries can be listed but not opened.
Authorization folderStatus(const QString &root)
{
    const QFileInfo info(root);
    if (!info.exists())
        return Authorization::notDetermined;
    if (!info.isDir() || !info.isReadable() || !info.isExecutable())
        return Authorization::denied;
    return Authorization::granted;
}

// Everything one pass over the folder gives.
struct Read
{
    Scan scan;
    QList<CalendarEvent> events;
    QList<Reminder> reminders;
};

// The default request asks for the scan alone. Without a value, `lists` means every task list; an
// empty list means none.
struct ReadRequest
{
    bool events = false;
    QDateTime start, end;
    bool reminders = false;
    std::optional<QStringList> lists;
};

// Runs on the worker, so it uses its arguments only and no member of the store. Whatever the
// request asks for, every collection and the kinds in its files are gone through, so each Scan is
// complete and can be compared with the last one.
Read readFolder(const QString &root, const ReadRequest &request)
{
    Read read;
    read.scan.status = folderStatus(root);
    if (read.scan.status != Authorization::granted)
        return read;

    QList<std::pair<QString, QString>> dirs; // identifier, path
    // The folder itself counts as a calendar only when it directly holds .ics files, and then
    // comes before the subfolders.
    if (!icsFiles(root).isEmpty())
        dirs.append({kRootCollection, root});
    const QFileInfoList subdirs = QDir(root).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &d : subdirs) {
        if (!d.fileName().startsWith(QLatin1Char('.')))
            dirs.append({d.fileName(), d.filePath()});
    }

    for (const auto &[id, path] : dirs) {
        Collection c;
        c.path = path;
        c.info.identifier = id;
        // Only the first line of "displayname" counts; a missing or blank one leaves the folder's
        // own name as title.
        const QString name = QString::fromUtf8(readSmallFile(path + QStringLiteral("/displayname")).left(1024))
                                 .section(QLatin1Char('\n'), 0, 0)
                                 .trimmed();
        c.info.title = !name.isEmpty() ? name : QFileInfo(path).fileName();
        c.info.color = colorFromFile(path + QStringLiteral("/color"));
        // A list left out of the request still has its kinds recorded below; only the parsing of
        // its tasks is skipped.
        const bool wantTasks = request.reminders && (!request.lists || request.lists->contains(id));
        for (const QString &file : icsFiles(path)) {
            // Unreadable, oversized and unparsable files are skipped one by one.
            const QByteArray bytes = readSmallFile(file);
            const IcsCalendar::Kinds kinds = IcsCalendar::kinds(bytes);
            c.events = c.events || kinds.events;
            c.tasks = c.tasks || kinds.tasks;
            const QString fallbackUid = QFileInfo(file).completeBaseName();
            if (request.events && kinds.events)
                read.events += IcsCalendar::events(bytes, request.start, request.end, fallbackUid, c.info);
            if (wantTasks && kinds.tasks) {
                for (Reminder r : IcsCalendar::openTasks(bytes, fallbackUid, c.info)) {
                    // completeReminder() finds the file to rewrite through this path.
                    r.location = file;
                    read.reminders.append(r);
                }
            }
        }
        read.scan.collections.append(c);
    }
    return read;
}

// A path of the store's own: inside the folder, an .ics file.
bool isItemOf(const QString &root, const QString &path)
{
    const QFileInfo file(path);
    // Canonical paths have symbolic links and ".." resolved, so a link that leads out of the
    // folder does not pass the prefix test.
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    // An empty canonical root (the folder is gone) must fail first, or the prefix would be just
    // "/" and match every absolute path. The added slash keeps "/a/cal" from matching
    // "/a/calendar/x.ics".
    return !canonicalRoot.isEmpty() && file.suffix() == QLatin1String("ics") && file.isFile()
           && file.canonicalFilePath().startsWith(canonicalRoot + QLatin1Char('/'));
}

// QSaveFile writes to a temporary file that replaces the target in commit(). If opening or writing
// fails, commit() is not reached and the old file stays as it was.
bool writeAtomically(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

FolderCalendarStore::FolderCalendarStore(const QString &root, QObject *parent, int settle)
    : CalendarStore(parent)
    , m_root(QDir::cleanPath(root))
{
    // With one thread, jobs run in the order they were queued: a fetch asked for after a save
    // reads the folder after the write.
    m_worker.setMaxThreadCount(1);
    m_settle.setSingleShot(true);
    m_settle.setInterval(settle);
    connect(&m_settle, &QTimer::timeout, this, &CalendarStore::changed);
    // Each notice starts the timer afresh, so a burst is reported once. With 500 ms, notices at 0
    // and 300 ms give one changed() at about 800 ms.
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, &m_settle, qOverload<>(&QTimer::start));
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, &m_settle, qOverload<>(&QTimer::start));
    // The first scan. Until it comes back the status is notDetermined and the calendar lists are
    // empty.
    requestFullAccess(EntityType::event, {});
}

FolderCalendarStore::~FolderCalendarStore()
{
    // Lets a write that is under way finish before the members go.
    m_worker.waitForDone();
}

void FolderCalendarStore::take(const Scan &scan)
{
    // This ends the cycle in which a listener answers changed() with a fetch, whose scan lands
    // here again. Edits inside an item that leave the collections alike are not announced from
    // here.
    if (scan == m_scan)
        return;
    // The new scan is stored before the signal, so slots that call calendars() already see it.
    m_scan = scan;
    watch();
    emit changed();
}

// Brings the watched directories in line with m_scan, touching only those that differ. Unless
// access is granted nothing is watched, so a folder created later is noticed at the next request
// or fetch.
void FolderCalendarStore::watch()
{
    QStringList wanted;
    if (m_scan.status == Authorization::granted) {
        wanted.append(m_root);
        for (const Collection &c : std::as_const(m_scan.collections))
            wanted.append(c.path);
    }
    const QStringList current = m_watcher.directories();
    for (const QString &d : current) {
        if (!wanted.contains(d))
            m_watcher.removePath(d);
    }
    for (const QString &d : std::as_const(wanted)) {
        if (!current.contains(d))
            m_watcher.addPath(d);
    }
}

CalendarStore::Authorization FolderCalendarStore::authorizationStatus(EntityType) const
{
    return m_scan.status;
}

// There is no one to ask for permission: this is a scan without events or tasks, the same for both
// entity types. `done` runs after take(), when authorizationStatus() is already up to date.
void FolderCalendarStore::requestFullAccess(EntityType, std::function<void()> done)
{
    const QString root = m_root;
    offThread(
        this, [root] { return readFolder(root, {}).scan; },
        [this, done](Scan scan) {
            take(scan);
            if (done)
                done();
        },
        &m_worker);
}

QList<CalendarInfo> FolderCalendarStore::calendars(EntityType type) const
{
    QList<CalendarInfo> list;
    for (const Collection &c : m_scan.collections) {
        // A folder holding nothing yet can take tasks.
        const bool fits = type == EntityType::event ? c.events : (c.tasks || !c.events);
        if (fits)
            list.append(c.info);
    }
    return list;
}

std::optional<CalendarInfo> FolderCalendarStore::defaultCalendarForNewReminders() const
{
    for (const Collection &c : m_scan.collections) {
        if (c.tasks)
            return c.info;
    }
    for (const Collection &c : m_scan.collections) {
        if (!c.events && c.info.identifier != kRootCollection)
            return c.info;
    }
    return std::nullopt;
}

void FolderCalendarStore::fetchEvents(const QDateTime &start, const QDateTime &end, EventsDone done)
{
    const QString root = m_root;
    ReadRequest request;
    request.events = true;
    request.start = start;
    request.end = end;
    offThread(
        this, [root, request] { return readFolder(root, request); },
        [this, done](Read read) {
            // The scan is taken first, so that calendars() already knows the collections these
            // events belong to when `done` runs.
            take(read.scan);
            if (done)
                done(read.events);
        },
        &m_worker);
}

void FolderCalendarStore::fetchIncompleteReminders(const std::optional<QStringList> &lists, RemindersDone done)
{
    const QString root = m_root;
    ReadRequest request;
    request.reminders = true;
    request.lists = lists;
    offThread(
        this, [root, request] { return readFolder(root, request); },
        [this, done](Read read) {
            take(read.scan);
            if (done)
                done(read.reminders);
        },
        &m_worker);
}

// Reports false when no collection has that identifier, which includes a folder that can't be
// read, or when the write fails. m_scan is left alone here; the new file shows up in a later scan.
void FolderCalendarStore::saveNewReminder(const QString &title, const QString &listIdentifier, Done done)
{
    const QString root = m_root;
    offThread(
        this,
        [root, title, listIdentifier] {
            // The list is looked up among the folders found, never joined to a path as given.
            const Read read = readFolder(root, {});
            for (const Collection &c : read.scan.collections) {
                if (c.info.identifier != listIdentifier)
                    continue;
                // The same fresh id names the file and identifies the task inside it.
                const QString uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
                return writeAtomically(c.path + QLatin1Char('/') + uid + QStringLiteral(".ics"),
                                       IcsCalendar::newTask(uid, title, QDateTime::currentDateTimeUtc()));
            }
            return false;
        },
        [done](bool ok) {
            if (done)
                done(ok);
        },
        &m_worker);
}

void FolderCalendarStore::completeReminder(const Reminder &reminder, Done done)
{
    const QString root = m_root;
    offThread(
        this,
        [root, reminder] {
            // The reminder comes from an earlier fetch, so its file may have been moved or deleted
            // since; then nothing is written.
            if (!isItemOf(root, reminder.location))
                return false;
            const QByteArray bytes = readSmallFile(reminder.location);
            const QDateTime now = QDateTime::currentDateTimeUtc();
            std::optional<QByteArray> done = IcsCalendar::completedTask(bytes, reminder.identifier, now);
            if (!done) // a task without a UID goes by its file's name
                done = IcsCalendar::completedTask(bytes, QString(), now);
            // The file is rewritten only when one of the two attempts gave new contents.
            return done && writeAtomically(reminder.location, *done);
        },
        [done](bool ok) {
            if (done)
                done(ok);
        },
        &m_worker);
}
