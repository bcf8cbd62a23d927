/*
 * Opens links, types and desktop entries with the applications the desktop has set for them. A
 * MIME type, or one made from a link's scheme, goes to queryDefault(), which asks a command-line
 * tool for a desktop id; locate() turns the id into a file and start() launches it. Finding and
 * reading the entry happen on a pool thread, while the start goes back to the main thread.
 * reveal() takes a path of its own, over D-Bus to the file manager.
 */
#include "Platform/DesktopApps.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>

#include "Platform/DesktopEntryCatalogue.h"
#include "Platform/UrlOpener.h"
#include "Platform/OffThread.h"

namespace {

// Not owned: whoever sets it keeps it alive, and sets null to go back to the real one.
DesktopApps *g_override = nullptr;

void finish(const DesktopApps::Done &done, DesktopApps::Result result)
{
    if (done)
        done(result);
}

// Reads the entry on a pool thread and starts it back on the main thread.
void startInBackground(std::function<QString()> findPath, QList<QUrl> targets, DesktopApps::Done done)
{
    offThread([findPath = std::move(findPath), targets = std::move(targets), done = std::move(done)] {
        const QString path = findPath();
        std::optional<AppEntry> app;
        if (!path.isEmpty())
            app = DesktopEntryCatalogue::read(path, QLocale().name());
        onMainThread([app = std::move(app), targets, done] {
            finish(done, app ? XdgDesktopApps::start(*app, targets) : DesktopApps::Result::NoHandler);
        });
    });
}

} // namespace

DesktopApps &DesktopApps::shared()
{
    if (g_override)
        return *g_override;
    static XdgDesktopApps real;
    return real;
}

void DesktopApps::setShared(DesktopApps *apps)
{
    g_override = apps;
}

XdgDesktopApps::XdgDesktopApps()
    : XdgDesktopApps(Tools())
{
}

XdgDesktopApps::XdgDesktopApps(Tools tools)
    : m_tools(std::move(tools))
{
}

// Only the first line counts, and it has to match as a whole: foo-bar.desktop passes, while
// -x.desktop and a/b.desktop give an empty string.
QString XdgDesktopApps::desktopId(const QByteArray &xdgMimeOutput)
{
    const QString line = QString::fromUtf8(xdgMimeOutput).section(QLatin1Char('\n'), 0, 0).trimmed();
    // A plain file name: nothing that could read as an option or a path.
    static const QRegularExpression valid(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9._-]*\\.desktop$"));
    return valid.match(line).hasMatch() ? line : QString();
}

// A dash in an id can stand for a subfolder, so dashes are tried as a slash one at a time:
// a-b-c.desktop is sought as itself, then as a/b-c.desktop, then as a-b/c.desktop. The order of
// the folders is their precedence: a nested match in an earlier one wins over a direct match in a
// later one.
QString XdgDesktopApps::locate(const QString &desktopId, const QStringList &folders)
{
    if (desktopId.isEmpty() || desktopId.contains(QLatin1Char('/')))
        return {};
    for (const QString &folder : folders) {
        const QString direct = folder + QLatin1Char('/') + desktopId;
        if (QFileInfo(direct).isFile())
            return direct;
        for (qsizetype dash = desktopId.indexOf(QLatin1Char('-')); dash > 0;
             dash = desktopId.indexOf(QLatin1Char('-'), dash + 1)) {
            const QString nested = folder + QLatin1Char('/') + desktopId.left(dash) + QLatin1Char('/')
                                   + desktopId.mid(dash + 1);
            if (QFileInfo(nested).isFile())
                return nested;
        }
    }
    return {};
}

// A mailto link gives x-scheme-handler/mailto. A URL without a scheme fails the pattern, which
// needs a leading letter, and gives an empty string.
QString XdgDesktopApps::schemeHandlerType(const QUrl &url)
{
    static const QRegularExpression scheme(QStringLiteral("^[a-z][a-z0-9+.-]*$"));
    const QString name = url.scheme().toLower();
    if (!url.isValid() || !scheme.match(name).hasMatch())
        return {};
    return QStringLiteral("x-scheme-handler/") + name;
}

// NoHandler means the entry is not something to launch; LaunchFailed means it gave no command or
// the process did not start. Opened says only that the process started, not that it went on to
// work.
DesktopApps::Result XdgDesktopApps::start(const AppEntry &app, const QList<QUrl> &targets)
{
    if (!app.entry.isApplication() || app.entry.exec.isEmpty())
        return Result::NoHandler;
    const auto command = ExecLine::command(app.entry.exec, targets);
    if (!command)
        return Result::LaunchFailed;
    QProcess process;
    process.setProgram(command->first());
    process.setArguments(command->mid(1));
    if (!app.entry.path.isEmpty() && QFileInfo(app.entry.path).isDir())
        process.setWorkingDirectory(app.entry.path);
    else
        process.setWorkingDirectory(QDir::homePath());
    // The detached program outlives this call, so it is cut off from the caller's own standard
    // streams.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    return process.startDetached() ? Result::Opened : Result::LaunchFailed;
}

void XdgDesktopApps::openDefaultApplication(const QString &mimeType, Done done)
{
    openWith(mimeType, {}, std::move(done));
}

void XdgDesktopApps::openUrl(const QUrl &url, Done done)
{
    const QString type = schemeHandlerType(url);
    if (type.isEmpty()) {
        // Queued, so that the callback does not run before openUrl() has returned.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [done] { finish(done, Result::NoHandler); }, Qt::QueuedConnection);
        return;
    }
    openWith(type, {url}, std::move(done));
}

void XdgDesktopApps::queryDefault(const QString &mimeType, std::function<void(const QString &id)> found) const
{
    auto *query = new QProcess;
    query->setStandardInputFile(QProcess::nullDevice());
    query->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(query, &QProcess::errorOccurred, query, [query, found](QProcess::ProcessError e) {
        // After a failed start there is no finished signal, so the query ends here. A crash is
        // followed by finished; answering it here as well would call found twice.
        if (e != QProcess::FailedToStart)
            return;
        query->deleteLater();
        found({});
    });
    QObject::connect(query, &QProcess::finished, query, [query, found](int code, QProcess::ExitStatus status) {
        query->deleteLater();
        found(status == QProcess::NormalExit && code == 0 ? desktopId(query->readAllStandardOutput()) : QString());
    });
    query->start(m_tools.xdgMime, {QStringLiteral("query"), QStringLiteral("default"), mimeType});
}

// The folders are settled up front and captured by value, and the callback does not use this
// object, so the answer may come after it is gone.
void XdgDesktopApps::openWith(const QString &mimeType, const QList<QUrl> &targets, Done done)
{
    const QStringList folders =
        m_tools.folders.isEmpty() ? DesktopEntryCatalogue::applicationFolders() : m_tools.folders;
    queryDefault(mimeType, [folders, targets, done](const QString &id) {
        if (id.isEmpty()) {
            finish(done, Result::NoHandler);
            return;
        }
        startInBackground([id, folders] { return locate(id, folders); }, targets, done);
    });
}

// Unlike the opening calls, this one invokes done without testing it, so it must not be empty.
void XdgDesktopApps::hasHandler(const QString &mimeType, std::function<void(bool)> done)
{
    const QStringList folders =
        m_tools.folders.isEmpty() ? DesktopEntryCatalogue::applicationFolders() : m_tools.folders;
    // A default named in mimeapps.list whose entry is gone opens nothing.
    queryDefault(mimeType, [folders, done](const QString &id) {
        if (id.isEmpty()) {
            done(false);
            return;
        }
        offThread([id, folders, done] {
            const bool found = !locate(id, folders).isEmpty();
            onMainThread([done, found] { done(found); });
        });
    });
}

void XdgDesktopApps::launch(const QString &entryPath, const QList<QUrl> &targets, Done done)
{
    startInBackground([entryPath] { return entryPath; }, targets, std::move(done));
}

void XdgDesktopApps::reveal(const QStringList &paths)
{
    if (paths.isEmpty())
        return;
    QStringList uris;
    for (const QString &path : paths)
        uris << QString::fromUtf8(QUrl::fromLocalFile(path).toEncoded());
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << uris << QString();
    // Kept for the fallback: if the file manager reports an error or does not answer within five
    // seconds, the folder of the first path is opened instead.
    const QString folder = QFileInfo(paths.first()).absolutePath();
    auto *watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call, 5000));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [watcher, folder] {
        watcher->deleteLater();
        if (watcher->isError())
            UrlOpener::shared().open(QUrl::fromLocalFile(folder));
    });
}
