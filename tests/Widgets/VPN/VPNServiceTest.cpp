#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMetaType>
#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

#include "harness/FreshPreferences.h"
#include "harness/PrivateBus.h"
#include "harness/StandInNetworkManager.h"
#include "Widgets/VPN/VPNService.h"

namespace {

using Settings = StandInNetworkManager::Settings;

const QString kBase = QStringLiteral("/org/freedesktop/NetworkManager");

class VPNServiceTest : public ::testing::Test
{
protected:
    FreshPreferences prefs;
    PrivateBus bus;
    StandInNetworkManager nm;
    std::optional<QDBusConnection> server;
    std::unique_ptr<VPNService> service;
    int addressRefreshes = 0;
    std::optional<QString> country;

    VPNServiceTest()
    {
        // QtDBus can put a custom type into a message only after it is registered, so this comes
        // before any settings are sent.
        qDBusRegisterMetaType<Settings>();
        // Only Office and Tunnel should be listed; the first profile drops out by its type. Tests
        // also rely on the positions: index 1 is Office, which one test renames, and index 2 is
        // Tunnel, which another removes.
        nm.profiles = {
            {kBase + "/Settings/1", StandInNetworkManager::profile("802-11-wireless", "wifi-uuid", "Home Wi-Fi")},
            {kBase + "/Settings/2", StandInNetworkManager::profile("vpn", "vpn-uuid", "Office")},
            {kBase + "/Settings/3", StandInNetworkManager::profile("wireguard", "wg-uuid", "Tunnel")},
            // A value of the wrong type skips the connection.
            {kBase + "/Settings/4", StandInNetworkManager::profile("vpn", "odd-uuid", 7)},
        };
    }
    ~VPNServiceTest() override
    {
        // The service goes first by hand. Its callbacks use the country, which is declared after
        // it and would otherwise be destroyed before it.
        service.reset();
        if (server)
            server->unregisterObject(kBase, QDBusConnection::UnregisterTree);
    }

    void serve()
    {
        ASSERT_TRUE(bus.isUp()) << bus.error().toStdString();
        server = bus.connect(QStringLiteral("nm"));
        // The object goes up before the name, so whoever sees the name finds the object answering.
        ASSERT_TRUE(server->registerVirtualObject(kBase, &nm, QDBusConnection::SubPath));
        ASSERT_TRUE(server->registerService(QStringLiteral("org.freedesktop.NetworkManager")));
    }

    void make(std::chrono::milliseconds timeout = VPNService::callTimeout)
    {
        ASSERT_TRUE(bus.isUp()) << bus.error().toStdString();
        VPNService::Options options;
        options.prefs = prefs.prefs.get();
        options.bus = bus.connect(QStringLiteral("client"));
        options.samples = false;
        options.callTimeout = timeout;
        // Both delays are cut to 20 ms, so a wait of 100 ms is long enough to show that no address
        // refresh was on its way.
        options.toggleDelay = std::chrono::milliseconds(20);
        options.addressDelay = std::chrono::milliseconds(20);
        options.refreshAddress = [this] { ++addressRefreshes; };
        // Read at the time of the call, so a test can set the country after the service exists and
        // see it in the next subtitle.
        options.countryName = [this] { return country; };
        options.flag = [] { return QStringLiteral("🇩🇪"); };
        service = std::make_unique<VPNService>(options);
    }

    // One refresh, waited for to its end.
    void look()
    {
        // The spy is in place before refresh(), so the end of the refresh cannot slip by unseen.
        QSignalSpy refreshed(service.get(), &VPNService::refreshed);
        service->refresh();
        ASSERT_TRUE(refreshed.wait(5000));
    }

    // One "name:status" entry for each connection in the service's own order, such as
    // "Office:Disconnected", so a single comparison covers names, states and order.
    QStringList statuses() const
    {
        QStringList list;
        for (const VPNService::Connection &c : service->connections())
            list.append(c.name + ':' + c.status);
        return list;
    }
};

TEST_F(VPNServiceTest, ListsVpnAndWireGuardWithTheirStates)
{
    serve();
    make();
    // Nothing has been read yet, and the subtitle says so instead of claiming that no VPN is set
    // up.
    EXPECT_EQ(service->subtitle(service->primary()), QStringLiteral("Checking…"));
    // The numbers are NetworkManager's states of an active connection. 0 means unknown and reads
    // as disconnected, just like 4.
    const std::pair<uint, const char *> states[] = {
        {0, "Disconnected"}, {1, "Connecting"}, {2, "Connected"}, {3, "Disconnecting"}, {4, "Disconnected"}};
    for (const auto &[state, word] : states) {
        // Each entry holds the path of the active connection, the uuid of its profile and its
        // state. The uuid is what ties a state to a listed connection.
        nm.active = {{kBase + "/ActiveConnection/5", "wg-uuid", state},
                     // A state of the wrong type is no state.
                     {kBase + "/ActiveConnection/6", "vpn-uuid", QStringLiteral("2")}};
        look();
        EXPECT_EQ(statuses(), (QStringList{"Office:Disconnected", QStringLiteral("Tunnel:") + word})) << state;
    }
    // Each connection's settings were read once.
    EXPECT_EQ(nm.settingsReads.value(kBase + "/Settings/2"), 1);

    nm.active = {{kBase + "/ActiveConnection/5", "wg-uuid", 2u}};
    look();
    ASSERT_TRUE(service->primary());
    // The connected entry becomes the primary although Office comes first in the list.
    EXPECT_EQ(service->primary()->name, QStringLiteral("Tunnel"));
    EXPECT_EQ(service->subtitle(service->primary()), QStringLiteral("Connected"));
    country = QStringLiteral("Germany");
    // No look lies between the two subtitles: the text is put together on each call.
    EXPECT_EQ(service->subtitle(service->primary()), QStringLiteral("Connected · 🇩🇪 Germany"));
    nm.active = {{kBase + "/ActiveConnection/5", "wg-uuid", 1u}};
    look();
    // Connecting is not enough to be the primary, so the choice falls back to the first in the
    // list.
    EXPECT_EQ(service->primary()->name, QStringLiteral("Office"));
    EXPECT_EQ(service->subtitle(service->primary()), QStringLiteral("Not connected"));
    EXPECT_EQ(service->subtitle(service->connections()[1]), QStringLiteral("Connecting…"));

    // A changed connection is read again.
    QDBusMessage updated = QDBusMessage::createSignal(kBase + "/Settings/2",
                                                      QStringLiteral("org.freedesktop.NetworkManager.Settings.Connection"),
                                                      QStringLiteral("Updated"));
    // The profile changes before the signal goes out, so the reading it causes finds the new name.
    nm.profiles[1].settings = StandInNetworkManager::profile("vpn", "vpn-uuid", "Office (new)");
    ASSERT_TRUE(server->send(updated));
    // Looks until one comes after the signal was heard; each look before it reads nothing anew.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        look();
        return service->connections()[0].name == QLatin1String("Office (new)");
    }, 5000));
    // One reading at the start and one after the signal, however many looks the loop above needed.
    EXPECT_EQ(nm.settingsReads.value(kBase + "/Settings/2"), 2);
    EXPECT_EQ(service->connections()[0].name, QStringLiteral("Office (new)"));
}

TEST_F(VPNServiceTest, TogglingActivatesAndDeactivates)
{
    serve();
    make();
    nm.active = {{kBase + "/ActiveConnection/5", "wg-uuid", 2u}};
    look();
    QSignalSpy refreshed(service.get(), &VPNService::refreshed);
    // Office has no active connection, so its toggle turns it on; Tunnel is connected, so its
    // toggle turns it off.
    service->toggle(QStringLiteral("vpn-uuid"));
    service->toggle(QStringLiteral("wg-uuid"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return nm.calls.size() == 2; }, 3000));
    // Activating names the stored profile, with "/" for device and specific object to leave both
    // to NetworkManager. Deactivating names the active connection, whose path is a different one.
    EXPECT_EQ(nm.calls, (QStringList{"ActivateConnection " + kBase + "/Settings/2 / /",
                                     "DeactivateConnection " + kBase + "/ActiveConnection/5"}));
    // Each toggle looks again shortly after; the later look replaces the earlier one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return refreshed.size() >= 1; }, 3000));
}

TEST_F(VPNServiceTest, PublishesChangesOnlyAndAsksForTheAddressWhenThePrimaryFlips)
{
    serve();
    make();
    QSignalSpy changed(service.get(), &VPNService::changed);
    look();
    look();
    // The second look found the same list, so only the first one was published.
    EXPECT_EQ(changed.size(), 1);
    QTest::qWait(100);
    // The first look had no primary before it: nothing to tell.
    EXPECT_EQ(addressRefreshes, 0);

    nm.active = {{kBase + "/ActiveConnection/5", "vpn-uuid", 2u}};
    look();
    EXPECT_EQ(changed.size(), 2);
    // The address refresh starts after a delay, not within the look, so the count has to be waited
    // for.
    ASSERT_TRUE(QTest::qWaitFor([&] { return addressRefreshes == 1; }, 2000));
    // Connected to connecting is a change too.
    nm.active = {{kBase + "/ActiveConnection/5", "vpn-uuid", 1u}};
    look();
    ASSERT_TRUE(QTest::qWaitFor([&] { return addressRefreshes == 2; }, 2000));
    // Unconnected to unconnected is not.
    nm.active = {{kBase + "/ActiveConnection/5", "wg-uuid", 1u}};
    look();
    QTest::qWait(100);
    // The list itself did change here, but the primary was unconnected before and after, so the
    // count stays at 2.
    EXPECT_EQ(addressRefreshes, 2);
    // The last connection going away flips it too.
    nm.profiles.clear();
    look();
    ASSERT_TRUE(QTest::qWaitFor([&] { return addressRefreshes == 3; }, 2000));
    EXPECT_EQ(service->subtitle(service->primary()), QStringLiteral("No VPN set up"));
}

// Nothing is read on a schedule: NetworkManager's announcements bring the changes, only its
// own, and only while the tile is on the bar.
TEST_F(VPNServiceTest, FollowsNetworkManagersAnnouncements)
{
    serve();
    make();
    // Following depends on the kind being on the bar as well as on start(), as the end of this
    // test shows.
    prefs->setEnabledWidgets({WidgetKind::vpn});
    QSignalSpy refreshed(service.get(), &VPNService::refreshed);
    service->start();
    EXPECT_TRUE(service->isFollowing());
    // start() brings a first look without being asked; it is the 1 that the next count still
    // expects.
    ASSERT_TRUE(refreshed.wait(5000));
    EXPECT_EQ(statuses(), (QStringList{"Office:Disconnected", "Tunnel:Disconnected"}));
    nm.active = {{kBase + "/ActiveConnection/5", "vpn-uuid", 2u}};
    QDBusMessage state = QDBusMessage::createSignal(kBase + "/ActiveConnection/5",
                                                    QStringLiteral("org.freedesktop.NetworkManager.Connection.Active"),
                                                    QStringLiteral("StateChanged"));
    state << 2u << 0u;
    // The very same message, but from a connection that does not own NetworkManager's name. It
    // must not start a look.
    ASSERT_TRUE(bus.connect(QStringLiteral("stranger")).send(state));
    QTest::qWait(300);
    EXPECT_EQ(refreshed.size(), 1);

    ASSERT_TRUE(server->send(state));
    ASSERT_TRUE(QTest::qWaitFor([&] { return refreshed.size() == 2; }, 3000));
    EXPECT_EQ(statuses(), (QStringList{"Office:Connected", "Tunnel:Disconnected"}));

    QDBusMessage removed = QDBusMessage::createSignal(kBase + "/Settings",
                                                      QStringLiteral("org.freedesktop.NetworkManager.Settings"),
                                                      QStringLiteral("ConnectionRemoved"));
    removed << QVariant::fromValue(QDBusObjectPath(kBase + "/Settings/3"));
    // The profile is gone before the announcement is sent, so the look it causes no longer finds
    // it.
    nm.profiles.removeAt(2);
    ASSERT_TRUE(server->send(removed));
    ASSERT_TRUE(QTest::qWaitFor([&] { return refreshed.size() == 3; }, 3000));
    EXPECT_EQ(statuses(), QStringList{"Office:Connected"});

    prefs->setEnabledWidgets({WidgetKind::clock});
    // Following ends within the preference change itself, before the event loop runs again.
    EXPECT_FALSE(service->isFollowing());
    ASSERT_TRUE(server->send(state));
    QTest::qWait(300);
    EXPECT_EQ(refreshed.size(), 3);
}

TEST_F(VPNServiceTest, WithoutNetworkManagerTheListIsEmpty)
{
    // serve() is left out, so nobody owns NetworkManager's name. The short timeout bounds how long
    // a call could hang.
    make(std::chrono::milliseconds(500));
    QElapsedTimer clock;
    clock.start();
    service->refresh();
    // Loading counts as done even when nobody answers; otherwise the subtitle would stay at
    // "Checking…".
    ASSERT_TRUE(QTest::qWaitFor([&] { return service->isLoaded(); }, 3000));
    EXPECT_LT(clock.elapsed(), 1500);
    EXPECT_TRUE(service->connections().isEmpty());
    EXPECT_EQ(service->subtitle(service->primary()), QStringLiteral("No VPN set up"));
}

TEST(VPNSettingsCommand, TheDesktopsOwnToolFirst)
{
    // Takes the place of the search for programs: a listed name gives a full path, any other an
    // empty string. The outcome thus does not depend on what the machine has installed.
    const auto onPath = [](QStringList present) {
        return [present](const QString &name) { return present.contains(name) ? "/usr/bin/" + name : QString(); };
    };
    const QStringList all = {"gnome-control-center", "systemsettings", "nm-connection-editor"};
    // The desktop can be a list joined by colons, and GNOME is recognised in it here.
    EXPECT_EQ(VPNService::settingsCommand("ubuntu:GNOME", onPath(all)),
              (QStringList{"/usr/bin/gnome-control-center", "network"}));
    EXPECT_EQ(VPNService::settingsCommand("KDE", onPath(all)),
              (QStringList{"/usr/bin/systemsettings", "kcm_networkmanagement"}));
    EXPECT_EQ(VPNService::settingsCommand("XFCE", onPath(all)), QStringList{"/usr/bin/nm-connection-editor"});
    // Without the desktop's own tool the general editor is the fallback, and with no tool at all
    // the command is empty.
    EXPECT_EQ(VPNService::settingsCommand("GNOME", onPath({"nm-connection-editor"})),
              QStringList{"/usr/bin/nm-connection-editor"});
    EXPECT_FALSE(VPNService::settingsCommand("GNOME", onPath({})));
}

TEST(VPNSamples, OneConnectedSampleAndNoCalls)
{
    VPNService::Options options;
    options.samples = true;
    options.countryName = [] { return std::optional<QString>(QStringLiteral("Italy")); };
    options.flag = [] { return QStringLiteral("🇮🇹"); };
    options.refreshAddress = [] {};
    VPNService service(options);
    // The sample is there as soon as refresh() returns, with no event loop run in between.
    service.refresh();
    ASSERT_TRUE(service.primary());
    EXPECT_EQ(service.primary()->name, QStringLiteral("Work VPN"));
    EXPECT_EQ(service.subtitle(service.primary()), QStringLiteral("Connected · 🇮🇹 Italy"));
    // Toggling the sample changes nothing: it still reads as connected afterwards.
    service.toggle(QStringLiteral("demo"));
    EXPECT_EQ(service.primary()->status, QStringLiteral("Connected"));
}

} // namespace
