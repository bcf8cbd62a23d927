/*
 * Runs screen captures without blocking. run() reserves a file name and starts the time limit,
 * then tryPortal() asks the desktop portal over D-Bus and portalAnswered() moves the picture to
 * the reserved name. When the portal is absent or fails, tryTools() starts an installed
 * command-line tool instead. These paths end in finish(), where the first call wins and later ones
 * are ignored. A shared Capture carries the state of one run through the callbacks, so several
 * captures can overlap.
 */
#include "Widgets/ScreenCapture/ScreenCapture.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJSEngine>
#include <QLocale>
#include <QStandardPaths>
#include <QTimer>

#include <memory>

#include "Platform/CommandRunner.h"
#include "Platform/PortalResponseReceiver.h"
#include "Platform/ReadFailures.h"

Q_LOGGING_CATEGORY(lcScreenCapture, "tamsel.screencapture")

namespace {

const QString kPortal = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kScreenshot = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");
const QString kPortalSource = QStringLiteral("screenshot portal");
// Limits the wait for a method reply. The user's choice arrives later as a signal and falls under
// the capture's own time limit.
constexpr int kBusCallMs = 5000;

bool isDirectory(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}


} // namespace

// The state of one run. The timer, the bus watchers and the tool's callback share ownership, so it
// can outlive finish(); late callbacks then find `finished` set.
struct ScreenCapture::Capture
{
    Mode mode = Mode::screen;
    // Chosen at the start and held in m_inFlight until finish().
    QString target;
    std::function<void(QString)> done;
    bool finished = false;
    // The portal's request, while one is open.
    QString portalOwner;
    // The path now listened on. Disconnecting needs the same owner and path as connecting, so both
    // are kept.
    QString requestPath;
    // Non-null while a portal answer is awaited. It is let go through release() and deleteLater(),
    // since the code may be running inside its slot.
    std::unique_ptr<PortalResponseReceiver> receiver;
};

// ---- Names and places ----------------------------------------------------------------------

QString ScreenCapture::folder()
{
    return folder({QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
                   QStandardPaths::writableLocation(QStandardPaths::DesktopLocation), QDir::homePath()});
}

QString ScreenCapture::folder(const Folders &folders)
{
    // Where the desktops' own screenshot tools save.
    if (!folders.pictures.isEmpty()) {
        // With an empty pictures path this name would be relative to the working directory, hence
        // the check above.
        const QString screenshots = QDir(folders.pictures).filePath(QStringLiteral("Screenshots"));
        if (isDirectory(screenshots))
            return screenshots;
    }
    if (isDirectory(folders.desktop))
        return folders.desktop;
    return folders.home;
}

QString ScreenCapture::fileName(const QDateTime &date, const QTimeZone &zone)
{
    // Format strings are read without the user's locale, so the digits and words never change.
    return QStringLiteral("Screenshot ") + date.toTimeZone(zone).toString(QStringLiteral("yyyy-MM-dd 'at' HH.mm.ss"))
         + QStringLiteral(".png");
}

QString ScreenCapture::uniquePath(const QString &folder, const QString &name,
                                  const std::function<bool(const QString &)> &taken)
{
    const QDir dir(folder);
    QString path = dir.filePath(name);
    QString stem = name;
    if (stem.endsWith(QLatin1String(".png")))
        stem.chop(4);
    // The count starts at 2, so "a.png" is followed by "a (2).png" and "a (3).png". The loop ends
    // only when `taken` returns false.
    for (int n = 2; taken(path); ++n)
        path = dir.filePath(QStringLiteral("%1 (%2).png").arg(stem).arg(n));
    return path;
}

// ---- Tools ---------------------------------------------------------------------------------

QList<ScreenCapture::Tool> ScreenCapture::tools(const QString &currentDesktop)
{
    // The variable is a colon-separated list. Whole entries are compared, so "KDE" and
    // "custom:kde" count, but "NotKDE" does not.
    const bool kde = currentDesktop.split(QLatin1Char(':')).contains(QLatin1String("KDE"), Qt::CaseInsensitive);
    if (kde)
        return {Tool::spectacle, Tool::gnomeScreenshot, Tool::scrot};
    return {Tool::gnomeScreenshot, Tool::spectacle, Tool::scrot};
}

QString ScreenCapture::toolName(Tool tool)
{
    switch (tool) {
    case Tool::gnomeScreenshot: return QStringLiteral("gnome-screenshot");
    case Tool::spectacle: return QStringLiteral("spectacle");
    case Tool::scrot: return QStringLiteral("scrot");
    }
    return {};
}

QStringList ScreenCapture::toolArguments(Tool tool, Mode mode, const QString &path)
{
    switch (tool) {
    case Tool::gnomeScreenshot: {
        QStringList arguments;
        if (mode == Mode::area)
            arguments << QStringLiteral("-a");
        else if (mode == Mode::window)
            arguments << QStringLiteral("-w");
        // The whole screen is this tool's default, so that mode adds no flag.
        return arguments << QStringLiteral("-f") << path;
    }
    case Tool::spectacle: {
        // The same letter differs between tools: "-a" is an area for gnome-screenshot but the
        // active window for spectacle. Here "-r" is a region and "-f" the full screen.
        const QString region = mode == Mode::area     ? QStringLiteral("-r")
                             : mode == Mode::window ? QStringLiteral("-a")
                                                    : QStringLiteral("-f");
        // "-b" keeps spectacle's window away and "-n" its notification, so the capture leaves just
        // the file.
        return {QStringLiteral("-b"), QStringLiteral("-n"), region, QStringLiteral("-o"), path};
    }
    case Tool::scrot: {
        // scrot expands "%" and "$" in the name it is given; doubled, they stand for themselves.
        QString literal = path;
        literal.replace(QLatin1Char('%'), QLatin1String("%%"));
        literal.replace(QLatin1Char('$'), QLatin1String("$$"));
        QStringList arguments;
        // scrot's "-s" lets the user either click a window or drag a rectangle, so it serves both
        // modes.
        if (mode != Mode::screen)
            arguments << QStringLiteral("-s");
        return arguments << literal;
    }
    }
    return {};
}

// ---- Captures ------------------------------------------------------------------------------

ScreenCapture::ScreenCapture(Options options, QObject *parent)
    : QObject(parent), m_options(std::move(options))
{
}

ScreenCapture &ScreenCapture::shared()
{
    // Created on first use and not deleted, so no destructor runs while the program's statics are
    // being torn down.
    static ScreenCapture *capture = new ScreenCapture(Options{});
    return *capture;
}

ScreenCapture *ScreenCapture::create(QQmlEngine *, QJSEngine *)
{
    // Without this the QML engine would own the object and delete it with itself, leaving shared()
    // with a dangling reference.
    QJSEngine::setObjectOwnership(&shared(), QJSEngine::CppOwnership);
    return &shared();
}

void ScreenCapture::run(Mode mode)
{
    run(mode, {});
}

void ScreenCapture::run(Mode mode, std::function<void(QString)> done)
{
    auto capture = std::make_shared<Capture>();
    capture->mode = mode;
    capture->done = std::move(done);
    const QString folder = m_options.folder ? m_options.folder() : ScreenCapture::folder();
    const QDateTime now = m_options.now ? m_options.now() : QDateTime::currentDateTime();
    // Never over an existing file, nor over one that a capture still running will write.
    capture->target = uniquePath(folder, fileName(now, m_options.zone), [this](const QString &path) {
        return m_inFlight.contains(path) || QFileInfo::exists(path);
    });
    // Reserved before the file exists: two captures started in the same second get "….png" and "…
    // (2).png". finish() gives the name back.
    m_inFlight.insert(capture->target);
    // Covers the whole capture, portal and tool together. If it has already ended, finish()
    // ignores this call.
    QTimer::singleShot(m_options.timeLimit, this, [this, capture] { finish(capture, false); });
    tryPortal(capture);
}

void ScreenCapture::tryPortal(const std::shared_ptr<Capture> &capture)
{
    QDBusConnection &bus = m_options.bus;
    // Without a session bus there is no portal to ask.
    if (!bus.isConnected())
        return tryTools(capture);
    QDBusMessage owner = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                                                        QStringLiteral("/org/freedesktop/DBus"),
                                                        QStringLiteral("org.freedesktop.DBus"),
                                                        QStringLiteral("GetNameOwner"));
    // Resolves the well-known name to the unique name of its present owner, such as ":1.42".
    // Listening to that name keeps out signals from other senders. With no owner the bus replies
    // with an error, which leads to the tools.
    owner << kPortal;
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(owner, kBusCallMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, capture](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        const QDBusPendingReply<QString> reply = *w;
        // The time limit may have ended the capture while the bus was answering.
        if (capture->finished)
            return;
        if (reply.isError() || reply.value().isEmpty())
            return tryTools(capture);
        QDBusConnection &bus = m_options.bus;
        capture->portalOwner = reply.value();
        // The answer comes on a request object named after our connection and a token of ours;
        // listen there, to the portal alone, before asking.
        const QString token = QStringLiteral("tamsel_capture%1").arg(++m_tokens);
        // The portal builds the path from the connection's name without its colon and with dots as
        // underscores. For ":1.42" and the first token it is
        // "/org/freedesktop/portal/desktop/request/1_42/tamsel_capture1". The counter gives each
        // request its own path.
        QString sender = bus.baseService().mid(1);
        sender.replace(QLatin1Char('.'), QLatin1Char('_'));
        capture->requestPath = kPortalPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
        capture->receiver = std::make_unique<PortalResponseReceiver>();
        // The capture owns the receiver, which owns this callback. A shared pointer in it would
        // form a cycle and keep both alive.
        std::weak_ptr<Capture> weak = capture;
        capture->receiver->onResponse = [this, weak](uint code, const QVariantMap &results) {
            if (const auto capture = weak.lock())
                portalAnswered(capture, code, results);
        };
        const auto listen = [this, capture](const QString &path) {
            return m_options.bus.connect(capture->portalOwner, path, kRequest, QStringLiteral("Response"),
                                         capture->receiver.get(), SLOT(response(uint, QVariantMap)));
        };
        // Without the subscription an answer would go unnoticed until the time limit, so the
        // portal is not asked at all.
        if (!listen(capture->requestPath))
            return tryTools(capture);
        QDBusMessage call = QDBusMessage::createMethodCall(capture->portalOwner, kPortalPath, kScreenshot,
                                                           QStringLiteral("Screenshot"));
        // The portal's own dialog chooses between an area and a window; the whole screen needs none.
        call << QString() << QVariantMap{{QStringLiteral("handle_token"), token},
                                         {QStringLiteral("interactive"), capture->mode != Mode::screen}};
        auto *asked = new QDBusPendingCallWatcher(bus.asyncCall(call, kBusCallMs), this);
        // This reply brings just the request's path, or an error. The picture comes with the
        // Response signal, so success here leaves the capture open.
        connect(asked, &QDBusPendingCallWatcher::finished, this, [this, capture, listen](QDBusPendingCallWatcher *w) {
            w->deleteLater();
            const QDBusPendingReply<QDBusObjectPath> reply = *w;
            // The Response can be handled before this reply. It drops the receiver, so a null one
            // means the capture has moved on.
            if (capture->finished || !capture->receiver)
                return;
            if (reply.isError()) {
                ReadFailures::failed(lcScreenCapture(), kPortalSource, reply.error().name());
                return tryTools(capture);
            }
            // Older portals choose the request path themselves.
            const QString path = reply.value().path();
            if (!path.isEmpty() && path != capture->requestPath) {
                // Moves the subscription to the path the portal returned; the predicted one will
                // not carry the answer.
                m_options.bus.disconnect(capture->portalOwner, capture->requestPath, kRequest, QStringLiteral("Response"),
                                         capture->receiver.get(), SLOT(response(uint, QVariantMap)));
                capture->requestPath = path;
                if (!listen(path))
                    tryTools(capture);
            }
        });
    });
}

// Handles the portal's Response: 0 is success, 1 is the user's cancel, and other codes fall back
// to the tools.
void ScreenCapture::portalAnswered(const std::shared_ptr<Capture> &capture, uint response, const QVariantMap &results)
{
    if (capture->finished || !capture->receiver)
        return;
    // One answer per request; the receiver goes once the slot has returned.
    m_options.bus.disconnect(capture->portalOwner, capture->requestPath, kRequest, QStringLiteral("Response"),
                             capture->receiver.get(), SLOT(response(uint, QVariantMap)));
    capture->receiver.release()->deleteLater();
    // The user's "no" is an answer too.
    if (response == 1) {
        ReadFailures::succeeded(lcScreenCapture(), kPortalSource);
        // Ends with no file. Starting a tool now would capture after the user declined.
        return finish(capture, false);
    }
    if (response != 0) {
        ReadFailures::failed(lcScreenCapture(), kPortalSource, QStringLiteral("refused"));
        return tryTools(capture);
    }
    const QUrl uri(results.value(QStringLiteral("uri")).toString());
    const QString source = uri.isLocalFile() ? uri.toLocalFile() : QString();
    if (source.isEmpty() || !QFileInfo(source).isFile()) {
        ReadFailures::failed(lcScreenCapture(), kPortalSource, QStringLiteral("no picture file"));
        return tryTools(capture);
    }
    ReadFailures::succeeded(lcScreenCapture(), kPortalSource);
    // QFile never replaces an existing file, so neither step can overwrite one.
    bool moved = QFile::rename(source, capture->target);
    // If the rename fails, a copy followed by removal does the same job. The capture counts as
    // written once the copy exists, even when the original cannot be removed.
    if (!moved && QFile::copy(source, capture->target)) {
        QFile::remove(source);
        moved = true;
    }
    // A picture that could not be moved ends the capture with an empty result; the tools are not
    // tried after a successful portal answer.
    finish(capture, moved);
}

void ScreenCapture::tryTools(const std::shared_ptr<Capture> &capture)
{
    // Stops listening first, so a late portal answer cannot write to the target that a tool is
    // about to use.
    if (capture->receiver) {
        m_options.bus.disconnect(capture->portalOwner, capture->requestPath, kRequest, QStringLiteral("Response"),
                                 capture->receiver.get(), SLOT(response(uint, QVariantMap)));
        capture->receiver.release()->deleteLater();
    }
    // The first tool found is the one used. If it fails, the capture ends without trying the next.
    for (const Tool tool : tools(m_options.currentDesktop)) {
        const QString executable = m_options.searchPath
                                     ? QStandardPaths::findExecutable(toolName(tool), *m_options.searchPath)
                                     : QStandardPaths::findExecutable(toolName(tool));
        if (executable.isEmpty())
            continue;
        CommandRunner::run(
            executable, toolArguments(tool, capture->mode, capture->target), this,
            [this, capture](CommandRunner::Result) { finish(capture, QFileInfo::exists(capture->target)); },
            m_options.timeLimit);
        return;
    }
    // No tool is installed.
    finish(capture, false);
}

// The common end of a capture. The flag is set before anything else, so the timer, a bus reply or
// a tool that comes later changes nothing and `done` runs at most once.
void ScreenCapture::finish(const std::shared_ptr<Capture> &capture, bool written)
{
    if (capture->finished)
        return;
    capture->finished = true;
    if (capture->receiver) {
        m_options.bus.disconnect(capture->portalOwner, capture->requestPath, kRequest, QStringLiteral("Response"),
                                 capture->receiver.get(), SLOT(response(uint, QVariantMap)));
        capture->receiver.release()->deleteLater();
    }
    // Released before the callback, so `done` can start another capture. A written file still
    // blocks its own name by existing.
    m_inFlight.remove(capture->target);
    // Empty for captures started from QML, which pass no callback.
    if (capture->done)
        capture->done(written ? capture->target : QString());
}

