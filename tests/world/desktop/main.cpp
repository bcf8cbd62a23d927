// The desktop's services for one run of the test world, on the private session and system
// buses named by DBUS_SESSION_BUS_ADDRESS and DBUS_SYSTEM_BUS_ADDRESS. Owns every name, prints
// "ready" and runs until SIGTERM. Notifications go to <folder>/notifications.jsonl, the calls
// it answered to <folder>/calls.jsonl.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDir>
#include <QJsonArray>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <memory>

#include <sys/socket.h>
#include <unistd.h>

#include "BluetoothDaemon.h"
#include "DesktopPortal.h"
#include "JsonLines.h"
#include "MediaPlayer.h"
#include "NetworkManager.h"
#include "UPowerDaemon.h"
#include "harness/NotificationServer.h"
#include "harness/StandInScreenSaver.h"

namespace {

// End 0 is watched by the event loop, end 1 is written by the signal handler.
int g_quitPipe[2] = {-1, -1};

// A signal may interrupt any code, so the handler does only what is allowed there: write() one
// byte. Quitting happens later, in the event loop.
void onQuitSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_quitPipe[1], &byte, 1);
}

// Returns the exit code, so main can report and leave in one statement.
int fail(const char *message)
{
    std::fprintf(stderr, "world_desktop: %s\n", message);
    return 1;
}

QJsonObject notificationRecord(const NotificationServer::Call &call)
{
    QJsonArray actions;
    // Keys and labels alternate; the i + 1 bound drops a last key that has no label, so five
    // strings give two pairs.
    for (qsizetype i = 0; i + 1 < call.actions.size(); i += 2)
        actions.append(QJsonArray{call.actions.at(i), call.actions.at(i + 1)});
    QJsonObject hints;
    for (auto it = call.hints.cbegin(); it != call.hints.cend(); ++it) {
        // Only plain values are recorded; a hint that converts to an array, an object or null is
        // left out.
        const QJsonValue value = JsonLines::toJson(it.value());
        if (value.isString() || value.isDouble() || value.isBool())
            hints.insert(it.key(), value);
    }
    return {{QStringLiteral("id"), qint64(call.id)},
            {QStringLiteral("app_name"), call.appName},
            {QStringLiteral("replaces_id"), qint64(call.replacesId)},
            {QStringLiteral("app_icon"), call.appIcon},
            {QStringLiteral("summary"), call.summary},
            {QStringLiteral("body"), call.body},
            {QStringLiteral("actions"), actions},
            {QStringLiteral("hints"), hints},
            {QStringLiteral("expire_timeout"), call.expireTimeout}};
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return fail("usage: world_desktop <folder>");
    const QString sessionAddress = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    const QString systemAddress = qEnvironmentVariable("DBUS_SYSTEM_BUS_ADDRESS");
    // Never the machine's own buses: these names belong to the real daemons there.
    if (sessionAddress.isEmpty() || systemAddress.isEmpty())
        return fail("DBUS_SESSION_BUS_ADDRESS and DBUS_SYSTEM_BUS_ADDRESS must name private buses");
    if (systemAddress.contains(QLatin1String("/run/dbus/system_bus_socket")))
        return fail("DBUS_SYSTEM_BUS_ADDRESS is the machine's system bus");
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    if (!QDir().mkpath(folder))
        return fail("cannot make the folder");

    // Made before the handlers are installed, since a signal would otherwise write to descriptor
    // -1. A byte that arrives before exec() waits in the socket, so an early signal still ends the
    // program once the loop starts.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_quitPipe) != 0)
        return fail("no socket pair");
    QSocketNotifier quitNotifier(g_quitPipe[0], QSocketNotifier::Read);
    QObject::connect(&quitNotifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    struct sigaction action = {};
    action.sa_handler = onQuitSignal;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);

    // Declared before the services whose calls they record, so they are destroyed after them.
    JsonLines notifications(QDir(folder).filePath(QStringLiteral("notifications.jsonl")));
    JsonLines calls(QDir(folder).filePath(QStringLiteral("calls.jsonl")));
    if (!notifications.isOpen() || !calls.isOpen())
        return fail("cannot write the record files");

    // A connection per daemon, as each would have its own.
    const auto session = [&](const char *name) {
        // connectToBus returns the existing connection when a name is used twice, so each service
        // needs its own name here to get its own connection.
        return QDBusConnection::connectToBus(sessionAddress, QLatin1String("world-") + QLatin1String(name));
    };
    const auto system = [&](const char *name) {
        return QDBusConnection::connectToBus(systemAddress, QLatin1String("world-system-") + QLatin1String(name));
    };

    NotificationServer notificationServer(session("notifications"), {QStringLiteral("actions"), QStringLiteral("body")});
    notificationServer.onNotify = [&](const NotificationServer::Call &call) { notifications.append(notificationRecord(call)); };
    StandInScreenSaver screenSaver(session("screensaver"));
    // This class is given no JsonLines, so its calls are recorded here. The answer is kept too,
    // because a reader can then match the cookie from Inhibit with the one passed to UnInhibit.
    screenSaver.onCall = [&](const QString &method, const QVariantList &arguments, const QVariant &answer) {
        calls.appendCall(QStringLiteral("org.freedesktop.ScreenSaver"), method, arguments, answer);
    };
    MediaPlayer player(session("player"), calls);
    DesktopPortal portal(session("portal"), folder, calls);
    NetworkManager networkManager(system("networkmanager"), calls);
    // Takes no record file, so reading the batteries leaves nothing in calls.jsonl.
    UPowerDaemon upower(system("upower"));
    BluetoothDaemon bluetooth(system("bluez"), calls);

    // Each service reports failure through a flag, so all are asked once they exist. The first one
    // without its name ends the program before ready is printed, and whoever waits for that line
    // learns of the failure.
    const std::pair<const char *, bool> up[] = {
        {"org.freedesktop.Notifications", notificationServer.isRegistered()},
        {"org.freedesktop.ScreenSaver", screenSaver.isRegistered()},
        {"org.mpris.MediaPlayer2.worldplayer", player.isUp()},
        {"org.freedesktop.portal.Desktop", portal.isUp()},
        {"org.freedesktop.NetworkManager", networkManager.isUp()},
        {"org.freedesktop.UPower", upower.isUp()},
        {"org.bluez", bluetooth.isUp()},
    };
    for (const auto &[name, owned] : up) {
        if (!owned) {
            std::fprintf(stderr, "world_desktop: could not own %s\n", name);
            return 1;
        }
    }
    std::fputs("ready\n", stdout);
    // Standard output to a pipe is buffered; without the flush the line would stay here while
    // exec() runs and the reader would wait in vain.
    std::fflush(stdout);
    return app.exec();
}
