// The test world's desktop services, started as the world starts them and read with the
// program's own clients: what they read is what the real program will show.

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkInformation>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

#include "Platform/ColorSampler.h"
#include "Platform/DisplaySleepHold.h"
#include "Support/HttpClient.h"
#include "Support/Notifier.h"
#include "Widgets/Devices/DeviceBatteryService.h"
#include "Widgets/Devices/Headphones.h"
#include "Widgets/NowPlaying/MprisPlayers.h"
#include "Widgets/NowPlaying/NowPlayingService.h"
#include "Widgets/ScreenCapture/ScreenCapture.h"
#include "Widgets/VPN/VPNService.h"
#include "harness/Eventually.h"
#include "harness/FreshPreferences.h"
#include "harness/PrivateBus.h"

namespace {

// Two private buses and the program on them; one world per test program run.
class WorldDesktop : public ::testing::Test
{
protected:
    // Runs once before the first test. The buses must be up before their addresses are handed out.
    // The program gets both in its own environment, because this process sets only the system bus
    // address for itself.
    static void SetUpTestSuite()
    {
        world = new World;
        ASSERT_TRUE(world->session.isUp() && world->system.isUp()) << "dbus-daemon is needed";
        // Qt's own clients (the network information backend) take the system bus from here.
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", world->system.address().toUtf8());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), world->session.address());
        env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), world->system.address());
        world->program.setProcessEnvironment(env);
        // Error output is passed through to the test's own, while standard output stays readable
        // for the ready line.
        world->program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        startProgram();
    }
    // The program prints ready after it owns its names, so once this returns without a failure the
    // tests can call the services at once. A failed ASSERT leaves only this function, not its
    // caller, which is one reason SetUp checks the process again.
    static void startProgram()
    {
        world->program.start(QStringLiteral(WORLD_DESKTOP), {world->folder.path()});
        ASSERT_TRUE(world->program.waitForStarted(5000));
        ASSERT_TRUE(eventually([] { return world->program.canReadLine(); }, 15000)) << "no ready line";
        ASSERT_EQ(world->program.readLine().trimmed(), QByteArray("ready"));
    }
    static void TearDownTestSuite()
    {
        // Stopped before the delete, so the program can end by its own signal handling while its
        // buses and folder still exist.
        world->program.terminate();
        world->program.waitForFinished(5000);
        delete world;
        world = nullptr;
    }

    static QDBusConnection sessionBus() { return world->session.connect(QStringLiteral("client")); }
    static QDBusConnection systemBus() { return world->system.connect(QStringLiteral("client")); }

    // Every record of one of the program's files.
    static QList<QJsonObject> records(const char *name)
    {
        // A file that cannot be opened counts as having no records, so tests can poll for the
        // first one.
        QFile file(world->folder.filePath(QLatin1String(name)));
        QList<QJsonObject> list;
        if (!file.open(QIODevice::ReadOnly))
            return list;
        for (const QByteArray &line : file.readAll().split('\n')) {
            if (!line.isEmpty())
                list.append(QJsonDocument::fromJson(line).object());
        }
        return list;
    }
    // The calls the program answered since this test began (one world serves every test).
    QList<QJsonObject> calls() const { return records("calls.jsonl").mid(m_callsBefore); }
    // Names come in the order the program recorded them, so comparing with a list checks order and
    // count as well as content.
    QStringList calledMethods() const
    {
        QStringList list;
        for (const QJsonObject &call : calls())
            list.append(call.value(QStringLiteral("method")).toString());
        return list;
    }
    // Counts the records left by earlier tests; with 3 already there, calls() starts at the
    // fourth.
    void SetUp() override
    {
        ASSERT_NE(world->program.state(), QProcess::NotRunning);
        m_callsBefore = records("calls.jsonl").size();
    }

    // Members are destroyed in reverse order, so the process goes first, then the buses, then the
    // folder it writes to. Keep program last.
    struct World
    {
        QTemporaryDir folder;
        PrivateBus session;
        PrivateBus system;
        QProcess program;
    };
    static inline World *world = nullptr;
    // googletest makes a new fixture object for each test, so this count is per test while world
    // is shared.
    qsizetype m_callsBefore = 0;
};

TEST_F(WorldDesktop, NowPlayingFollowsThePlayerAndItsControls)
{
    FreshPreferences prefs;
    MprisPlayers players(sessionBus(), 2000);
    HttpClient http;
    NowPlayingService service({.prefs = prefs.prefs.get(), .bus = &players, .http = &http});
    service.start();
    ASSERT_TRUE(eventually([&] { return service.hasTrack(); }, 5000));
    EXPECT_EQ(service.title(), QStringLiteral("Harbour Lights"));
    EXPECT_EQ(service.artist(), QStringLiteral("The Quay Singers"));
    EXPECT_TRUE(service.playing());
    // 61 of 245 is about 0.249. The track is playing, so the position may have moved on; 0.01
    // leaves room for about 2.4 seconds.
    EXPECT_NEAR(service.progress(), 61.0 / 245.0, 0.01);

    // Each control waits for its effect before the next is sent, which keeps the recorded calls in
    // a known order and lets previous() return to the first title.
    service.playPause();
    EXPECT_TRUE(eventually([&] { return !service.playing(); }, 5000));
    service.next();
    EXPECT_TRUE(eventually([&] { return service.title() == QLatin1String("Salt Road"); }, 5000));
    service.previous();
    EXPECT_TRUE(eventually([&] { return service.title() == QLatin1String("Harbour Lights"); }, 5000));
    EXPECT_EQ(calledMethods(), (QStringList{"PlayPause", "Next", "Previous"}));
}

TEST_F(WorldDesktop, VpnIsListedInactiveAndComesUpWhenToggled)
{
    FreshPreferences prefs;
    prefs->setEnabledWidgets({WidgetKind::vpn});
    VPNService::Options options;
    options.prefs = prefs.prefs.get();
    options.bus = systemBus();
    options.samples = false;
    // A look long after the toggle: the state must come from NetworkManager's announcements.
    options.toggleDelay = std::chrono::milliseconds(60000);
    options.refreshAddress = [] {};
    options.countryName = [] { return std::optional<QString>(); };
    options.flag = [] { return QString(); };
    VPNService vpn(options);
    vpn.start();
    ASSERT_TRUE(eventually([&] { return vpn.isLoaded(); }, 5000));
    ASSERT_EQ(vpn.connections().size(), 1);
    EXPECT_EQ(vpn.connections()[0].name, QStringLiteral("Quay Office VPN"));
    EXPECT_EQ(vpn.connections()[0].status, QStringLiteral("Disconnected"));

    // Copied, since the list may change with the state and the same id is needed for the second
    // toggle.
    const QString id = vpn.connections()[0].id;
    vpn.toggle(id);
    EXPECT_TRUE(eventually([&] { return vpn.primaryStatus() == QLatin1String("Connected"); }, 5000));
    // The same call now switches the other way, so it has to wait until Connected has been seen.
    vpn.toggle(id);
    EXPECT_TRUE(eventually([&] { return vpn.primaryStatus() == QLatin1String("Disconnected"); }, 5000));
    EXPECT_EQ(calledMethods(), (QStringList{"ActivateConnection", "DeactivateConnection"}));
}

// Both services know both accessories, so each name appears twice. The last two readings follow
// the order of the device list in UPowerDaemon, mouse before headphones.
TEST_F(WorldDesktop, AccessoryBatteriesAndHeadphonesRead)
{
    // Unset until the callback runs, so an empty list of readings is told apart from no answer
    // yet.
    std::optional<QList<DeviceBattery>> readings;
    QObject context;
    DeviceBatteryService::systemAccessories(systemBus())(&context, [&](QList<DeviceBattery> r) { readings = r; });
    ASSERT_TRUE(eventually([&] { return readings.has_value(); }, 5000));
    QStringList seen;
    for (const DeviceBattery &d : *readings)
        seen << QStringLiteral("%1 %2%3").arg(d.name).arg(d.level).arg(d.isCharging ? " charging" : "");
    // BlueZ's, then UPower's; the laptop's own battery is no accessory.
    EXPECT_EQ(seen, (QStringList{"Studio Headphones 42", "Trail Mouse 64", "Trail Mouse 64", "Studio Headphones 42"}));

    FreshPreferences prefs;
    Headphones headphones({.bus = systemBus(), .prefs = prefs.prefs.get(), .demo = false});
    headphones.refresh();
    ASSERT_TRUE(eventually([&] { return headphones.isConnected(); }, 5000));
    EXPECT_EQ(headphones.name(), QStringLiteral("Studio Headphones"));
    // The headphones are connected here, so toggling must disconnect them; the wait also requires
    // that no work is still in progress.
    headphones.toggle();
    EXPECT_TRUE(eventually([&] { return !headphones.isConnected() && !headphones.isWorking(); }, 5000));
    EXPECT_EQ(calledMethods(), QStringList{"Disconnect"});
}

TEST_F(WorldDesktop, MeetingReminderIsRecordedWithItsJoinAction)
{
    DBusNotifier notifier({.bus = sessionBus(), .hasIdentity = [] { return true; }, .openUrl = [](const QUrl &) {}});
    notifier.setUp();
    notifier.post(QStringLiteral("meeting"), QStringLiteral("Harbour Review"), QStringLiteral("In 10 minutes"),
                  QUrl(QStringLiteral("https://meet.example.org/harbour-review")), Notifier::meetingCategory);
    // records() reads the whole file, not only this test's part, so first() is the right record
    // only while no earlier test posts a notification.
    ASSERT_TRUE(eventually([] { return !records("notifications.jsonl").isEmpty(); }, 5000));
    const QJsonObject n = records("notifications.jsonl").first();
    EXPECT_EQ(n.value("app_name").toString(), QStringLiteral("Tamsel"));
    EXPECT_EQ(n.value("summary").toString(), QStringLiteral("Harbour Review"));
    EXPECT_EQ(n.value("body").toString(), QStringLiteral("In 10 minutes"));
    // The protocol sends actions as one flat list of keys and labels; the program writes them as
    // pairs, so four strings become two arrays.
    EXPECT_EQ(n.value("actions").toArray(),
              (QJsonArray{QJsonArray{"default", "Open"}, QJsonArray{"TAMSEL_JOIN", "Join"}}));
    EXPECT_EQ(n.value("hints").toObject().value("desktop-entry").toString(), QStringLiteral("app.tamsel.Tamsel"));
    EXPECT_GT(n.value("id").toInteger(), 0);
}

TEST_F(WorldDesktop, PortalPicksTheColourAndTakesAScreenshot)
{
    PortalColorSampler sampler(sessionBus());
    // The probe's answer arrives later, so isAvailable() is checked only after isProbed() turns
    // true.
    sampler.probe();
    ASSERT_TRUE(eventually([&] { return sampler.isProbed(); }, 5000));
    ASSERT_TRUE(sampler.isAvailable());
    // The outer optional tells whether the callback ran, the inner one whether it brought a
    // colour. Comparing the inner one with an Rgb fails when it is empty, so that case needs no
    // separate check.
    std::optional<std::optional<ColorSampler::Rgb>> picked;
    sampler.pick(QString(), &sampler, [&](std::optional<ColorSampler::Rgb> rgb) { picked = rgb; });
    ASSERT_TRUE(eventually([&] { return picked.has_value(); }, 5000));
    EXPECT_EQ(*picked, (ColorSampler::Rgb{0.2, 0.4, 0.6}));

    QTemporaryDir pictures;
    ScreenCapture capture({.bus = sessionBus(), .searchPath = QStringList(), .folder = [&] { return pictures.path(); }});
    std::optional<QString> written;
    capture.run(ScreenCapture::Mode::screen, [&](QString file) { written = file; });
    // The callback having run is not yet success: the file name must be non-empty and the file
    // must load as an image.
    ASSERT_TRUE(eventually([&] { return written.has_value(); }, 5000));
    ASSERT_FALSE(written->isEmpty());
    EXPECT_FALSE(QImage(*written).isNull());
    EXPECT_EQ(calledMethods(), (QStringList{"PickColor", "Screenshot"}));
    EXPECT_EQ(calls().first().value("answer").toObject().value("color").toArray(), (QJsonArray{0.2, 0.4, 0.6}));
}

// The caller's token names a path element of the request: one that could step out of the
// caller's folder is replaced, never used.
TEST_F(WorldDesktop, PortalRequestPathStaysUnderTheCallersFolder)
{
    QDBusConnection bus = sessionBus();
    // The request folder uses the caller's unique name without the colon and with dots as
    // underscores: :1.42 becomes 1_42.
    const QString sender = bus.baseService().mid(1).replace(QLatin1Char('.'), QLatin1Char('_'));
    const QString folder = QStringLiteral("/org/freedesktop/portal/desktop/request/") + sender + QLatin1Char('/');
    // One usable token, two with a slash, and an empty one. All must get a normal reply; only the
    // returned path tells whether the token was used.
    for (const QString &token : {QStringLiteral("mine_1"), QStringLiteral("../../evil"), QStringLiteral("a/b"), QString()}) {
        QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.portal.Desktop"),
                                                           QStringLiteral("/org/freedesktop/portal/desktop"),
                                                           QStringLiteral("org.freedesktop.portal.Screenshot"),
                                                           QStringLiteral("PickColor"));
        call << QString() << QVariantMap{{QStringLiteral("handle_token"), token}};
        const QDBusMessage reply = bus.call(call, QDBus::Block, 5000);
        ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << token.toStdString();
        const QString path = reply.arguments().value(0).value<QDBusObjectPath>().path();
        EXPECT_TRUE(path.startsWith(folder)) << path.toStdString();
        // The prefix check alone would accept a/b below the folder, so what follows the prefix
        // must be a single path element.
        EXPECT_FALSE(path.mid(folder.size()).contains(QLatin1Char('/'))) << path.toStdString();
        if (token == QLatin1String("mine_1"))
            EXPECT_EQ(path, folder + token);
    }
}

TEST_F(WorldDesktop, KeepAwakeHoldIsTakenAndGivenBack)
{
    DisplaySleepHold hold(sessionBus());
    std::optional<bool> held;
    hold.acquire([&](bool ok) { held = ok; });
    ASSERT_TRUE(eventually([&] { return held.has_value(); }, 5000));
    EXPECT_TRUE(*held);
    hold.release();
    // release() is given no callback, so the second recorded call is the sign that it arrived.
    ASSERT_TRUE(eventually([&] { return calledMethods().size() == 2; }, 5000));
    const QList<QJsonObject> seen = calls();
    EXPECT_EQ(seen[0].value("method").toString(), QStringLiteral("Inhibit"));
    EXPECT_EQ(seen[0].value("args").toArray(), (QJsonArray{"Tamsel", "Tamsel Keep Awake"}));
    EXPECT_EQ(seen[1].value("method").toString(), QStringLiteral("UnInhibit"));
    // Inhibit answers with a cookie that identifies the hold, and UnInhibit must hand back that
    // same value to end it.
    EXPECT_EQ(seen[1].value("args").toArray().first(), seen[0].value("answer"));
}

// Next to last: when every test runs in one process, a test that runs after Qt's NetworkManager
// backend has loaded ends with a leak report from inside Qt's D-Bus interface descriptions.
TEST_F(WorldDesktop, NetworkIsOnlineOverWifi)
{
    // A backend has to be loaded before instance() can return an object. This one finds the
    // private system bus through the environment variable set in SetUpTestSuite.
    ASSERT_TRUE(QNetworkInformation::loadBackendByName(QStringLiteral("networkmanager")));
    QNetworkInformation *info = QNetworkInformation::instance();
    EXPECT_TRUE(eventually([&] { return info->reachability() == QNetworkInformation::Reachability::Online; }));
    EXPECT_EQ(info->transportMedium(), QNetworkInformation::TransportMedium::WiFi);
}

// Last: it ends the world.
TEST_F(WorldDesktop, EndsCleanlyOnTerm)
{
    // terminate() sends SIGTERM. Without the program's handler the signal itself would end it and
    // exitStatus() would be CrashExit; exit code 0 comes from the event loop's normal end.
    world->program.terminate();
    ASSERT_TRUE(world->program.waitForFinished(10000));
    EXPECT_EQ(world->program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(world->program.exitCode(), 0);
    startProgram(); // for the tests after this one
}

} // namespace
