// Every service runs only while one of its kinds is on the bar: nothing of it wakes while none
// is, and it starts when one is added.

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>

#include "Support/ClockTicker.h"
#include "Widgets/AIUsage/AIUsageService.h"
#include "Widgets/Calendar/CalendarPrefs.h"
#include "Widgets/Calendar/EventKitService.h"
#include "Widgets/Clipboard/ClipboardMonitor.h"
#include "Widgets/Deliveries/DeliveriesPrefs.h"
#include "Widgets/Deliveries/ParcelService.h"
#include "Widgets/Devices/DevicesPrefs.h"
#include "Widgets/Deliveries/SeventeenTrackService.h"
#include "Widgets/Devices/DeviceBatteryService.h"
#include "Widgets/Devices/Headphones.h"
#include "Widgets/Devices/MobileDevices.h"
#include "Widgets/Mail/MailCounter.h"
#include "Widgets/Markets/CryptoService.h"
#include "Widgets/Markets/StocksService.h"
#include "Widgets/NetworkInfo/NetworkInfoService.h"
#include "Widgets/NowPlaying/FakePlayerBus.h"
#include "Widgets/NowPlaying/NowPlayingService.h"
#include "Widgets/SiteStatus/SiteMonitor.h"
#include "Widgets/Water/WaterPrefs.h"
#include "Widgets/Water/WaterTracker.h"
#include "Widgets/Weather/WeatherService.h"
#include "fakes/FakeCalendarStore.h"
#include "fakes/FakeMobileDeviceApi.h"
#include "fakes/FakeNotifier.h"
#include "fakes/FakePathMonitor.h"
#include "harness/PrivateBus.h"
#include "harness/WebServiceFixture.h"

using namespace std::chrono_literals;

namespace {

// The poll interval given to the services. The waits are multiples of it: five ticks, or 100 ms,
// is how long a test looks for something that should not happen.
constexpr auto tick = 20ms;

// Counts what reaches the Bluetooth daemon's name and answers nothing.
class BusCalls : public QDBusVirtualObject
{
public:
    int calls = 0;
    QString introspect(const QString &) const override { return {}; }
    bool handleMessage(const QDBusMessage &, const QDBusConnection &) override
    {
        // Counted before anything else, whatever the message is. Returning false then tells Qt
        // that the call was not handled, so the client never gets usable device data.
        ++calls;
        return false;
    }
};

// One fixture a service: a request still on its way from one service reaches a server of its own,
// not the next service's.
class ServiceGates : public WebServiceTest, public ::testing::WithParamInterface<size_t>
{
public:
    // The services receive plain pointers to these members. That works because the service is a
    // local variable of the test body and is destroyed before the fixture is.
    FakeCalendarStore calendars;
    FakeNotifier notifier;
    FakePathMonitor paths;
    FakePlayerBus players;
    ClockTicker ticker;
    QMimeData clipboard;
    // DeviceBatteryService gets only a plain pointer to this, so the fixture has to own it. It
    // stays null in the rows that do not need it.
    std::unique_ptr<MobileDevices> phones;
    std::unique_ptr<PrivateBus> systemBus;
    BusCalls bluetooth;
    // Not connected until bluetoothBus() replaces it. It is kept so that a row can later send
    // signals from the connection that owns the daemon's name.
    QDBusConnection bluetoothDaemon{QString()};
    // Raised by the lambdas that the AI usage and device battery rows pass in place of real
    // sources, which leave no trace in the server or the other fakes.
    int wakes = 0; // what the services' own producers were asked

    // Sends the network trace to the fixture's own server, where asked() can count the requests.
    // The override outlives the fixture, so the destructor has to take it back.
    ServiceGates() { Endpoints::setOverride(Endpoints::networkTrace, server.url()); }
    ~ServiceGates() override { Endpoints::setOverride(Endpoints::networkTrace, {}); }

    struct Row
    {
        // Also becomes part of the test's name, so it has to be unique among the rows.
        const char *name;
        WidgetKind kind;
        // Takes the fixture as an argument because the rows are built in a static function, also
        // at times when no fixture exists.
        std::function<std::unique_ptr<Service>(ServiceGates &)> make;
        // What a shown tile does first; the service may not run before it.
        std::function<void(Service &)> shown = [](Service &) {};
        // Whether it follows its sources, for a service that is told rather than polls; none:
        // it polls, and its poll timer is what runs. `expected` is how long to look: a wait
        // for what should come, a short look for what should not.
        std::function<bool(ServiceGates &, Service &, bool expected)> following = nullptr;
    };

    // Shared by two rows. The service is the same for both, and the kind in the row decides which
    // gate is tested.
    static std::unique_ptr<Service> calendarService(ServiceGates &t)
    {
        EventKitService::Options o;
        o.store = &t.calendars;
        o.prefs = &t.prefs;
        o.settings = &CalendarPrefs::shared();
        o.reloadIntervalMs = int(tick.count());
        return std::make_unique<EventKitService>(o);
    }

    // A system bus of the fixture's own where the Bluetooth daemon's name only counts calls.
    QDBusConnection bluetoothBus()
    {
        // Starts a bus and makes two connections to it: the daemon's, which is kept for sending
        // signals, and a client's, which is returned for the service to use.
        systemBus = std::make_unique<PrivateBus>();
        QDBusConnection daemon = systemBus->connect(QStringLiteral("bluetooth"));
        bluetoothDaemon = daemon;
        // SubPath makes the one object answer for every path below "/" as well. Without it, calls
        // to adapter or device paths would go uncounted.
        daemon.registerVirtualObject(QStringLiteral("/"), &bluetooth, QDBusConnection::SubPath);
        daemon.registerService(QStringLiteral("org.bluez"));
        return systemBus->connect(QStringLiteral("client"));
    }

    // Builds the whole table anew on each call, which is cheap and has no side effects: the
    // lambdas are only stored, and no service or fake is touched until a test calls make. A new
    // service needs just a row here, and a following check if it has no poll timer to watch.
    static std::vector<Row> rows()
    {
        return {
            {"crypto", WidgetKind::crypto,
             [](ServiceGates &t) -> std::unique_ptr<Service> {
                 return std::make_unique<CryptoService>(
                     CryptoService::Options{&t.prefs, &t.keychain, &t.http, tick, false});
             }},
            {"stocks", WidgetKind::stocksCompact,
             [](ServiceGates &t) -> std::unique_ptr<Service> {
                 StocksService::Options o;
                 o.prefs = &t.prefs;
                 o.keychain = &t.keychain;
                 o.http = &t.http;
                 o.interval = tick;
                 o.samples = false;
                 return std::make_unique<StocksService>(o);
             }},
            {"weather", WidgetKind::uvIndex,
             [](ServiceGates &t) -> std::unique_ptr<Service> {
                 WeatherService::Options o;
                 o.prefs = &t.prefs;
                 o.http = &t.http;
                 o.interval = tick;
                 // Far below the 100 ms look, so a request held back by the debounce would still
                 // show up within it.
                 o.debounce = 1ms;
                 o.samples = false;
                 return std::make_unique<WeatherService>(o);
             }},
            {"parcel", WidgetKind::deliveries,
             [](ServiceGates &t) -> std::unique_ptr<Service> {
                 // Both delivery services belong to the same widget kind, so the chosen source
                 // tells them apart. It is set before the service is built, and by each of the two
                 // rows for itself, so neither depends on which test ran earlier.
                 DeliveriesPrefs::shared().setDeliverySource(DeliverySource::parcel);
                 return std::make_unique<ParcelService>(
                     ParcelService::Options{&t.prefs, &t.keychain, &t.http, {}, tick});
             },
             [](Service &s) { static_cast<ParcelService &>(s).start(); }},
            {"17track", WidgetKind::deliveries,
             [](ServiceGates &t) -> std::unique_ptr<Service> {
                 // The counterpart of the parcel row: same kind, other source.
                 DeliveriesPrefs::shared().setDeliverySource(DeliverySource::seventeenTrack);
                 return std::make_unique<SeventeenTrackService>(
                     SeventeenTrackService::Options{&t.prefs, &t.keychain, &t.http, {}, tick});
             },
             [](Service &s) { static_cast<SeventeenTrackService &>(s).start(); }},
            {"site status", WidgetKind::siteStatus,
             [](ServiceGates &t) -> std::unique_ptr<Service> {
                 SiteMonitor::Options o;
                 o.prefs = &t.prefs;
                 o.http = &t.http;
                 o.notifier = &t.notifier;
                 o.samples = false;
                 o.interval = tick;
                 return std::make_unique<SiteMonitor>(o);
             },
             [](Service &s) { static_cast<SiteMonitor &>(s).start(); }},
            {"network info", WidgetKind::vpn,
             [](ServiceGates &t) -> std::unique_ptr<Service> {
                 NetworkInfoService::Options o;
                 o.http = &t.http;
                 o.prefs = &t.prefs;
                 o.monitor = &t.paths;
                 o.samples = false;
                 // Reports no local address, which keeps the real network state of the machine out
                 // of the test.
                 o.localAddress = [] { return std::optional<QString>(); };
                 o.interval = tick;
                 return std::make_unique<NetworkInfoService>(o);
             },
             [](Service &s) { static_cast<NetworkInfoService &>(s).start(); }},
            {"mail", WidgetKind::mail,
             [](ServiceGates &t) -> std::unique_ptr<Service> {
                 return std::make_unique<MailCounter>(MailCounter::Options{nullptr, &t.prefs, tick});
             },
             [](Service &s) { static_cast<MailCounter &>(s).start(); }},
            {"AI usage", WidgetKind::aiUsage,
             [](ServiceGates &t) -> std::unique_ptr<Service> {
                 AIUsageService::Options o;
                 // Answers at once with no cards. Calling done matters: the request is finished
                 // when the lambda returns, so no unanswered request can hold up the next poll.
                 o.remote = [&t](QObject *, std::function<void(AIUsageService::Cards)> done) {
                     ++t.wakes;
                     done({});
                 };
                 o.prefs = &t.prefs;
                 o.interval = tick;
                 return std::make_unique<AIUsageService>(o);
             },
             [](Service &s) { static_cast<AIUsageService &>(s).start(); }},
            // One service, a gate for the calendar tiles and one for the reminders tile.
            {"calendar", WidgetKind::nextMeeting, &ServiceGates::calendarService},
            {"reminders", WidgetKind::reminders, &ServiceGates::calendarService},
            {"device batteries", WidgetKind::devices,
             [](ServiceGates &t) -> std::unique_ptr<Service> {
                 t.phones = std::make_unique<MobileDevices>(std::make_unique<FakeMobileDeviceApi>());
                 DeviceBatteryService::Options o;
                 o.prefs = &t.prefs;
                 o.settings = &DevicesPrefs::shared();
                 o.mobile = t.phones.get();
                 // Like the AI usage source, it counts the request and completes it with an empty
                 // list.
                 o.accessories = [&t](QObject *, std::function<void(QList<DeviceBattery>)> done) {
                     ++t.wakes;
                     done({});
                 };
                 // Counts the subscription and drops the callback, so no accessory change is ever
                 // reported. The returned object belongs to context and is deleted with it.
                 o.followAccessories = [&t](QObject *context, std::function<void()>) -> QObject * {
                     ++t.wakes;
                     return new QObject(context);
                 };
                 o.demo = false;
                 o.interval = tick;
                 return std::make_unique<DeviceBatteryService>(o);
             },
             [](Service &s) { static_cast<DeviceBatteryService &>(s).reload(); }},
            {"now playing", WidgetKind::nowPlaying,
             [](ServiceGates &t) -> std::unique_ptr<Service> {
                 // Puts one player on the fake bus before the service is built, so there is
                 // something to find once it starts. The row has no poll timer to watch; whether
                 // the fake bus was started is the sign that the service follows it.
                 t.players.players = {{QStringLiteral("org.mpris.MediaPlayer2.vlc"), FakePlayerBus::player("Paused", "T")}};
                 return std::make_unique<NowPlayingService>(
                     NowPlayingService::Options{.prefs = &t.prefs, .bus = &t.players, .ticker = &t.ticker});
             },
             [](Service &s) { static_cast<NowPlayingService &>(s).start(); },
             [](ServiceGates &t, Service &, bool) { return t.players.started; }},
            {"water", WidgetKind::water,
             [](ServiceGates &t) -> std::unique_ptr<Service> {
                 // Reminders are switched on before the tracker is built. The check below counts
                 // the minute subscribers of the fixture's own ticker, so nothing but this tracker
                 // can raise the number, and it has to be back at zero once the tile is gone.
                 WaterPrefs::shared().setWaterReminders(true);
                 WaterTracker::Options o;
                 o.prefs = &t.prefs;
                 o.notifier = &t.notifier;
                 o.ticker = &t.ticker;
                 return std::make_unique<WaterTracker>(o);
             },
             [](Service &s) { static_cast<WaterTracker &>(s).start(); },
             [](ServiceGates &t, Service &, bool) { return t.ticker.subscribers(ClockTicker::Period::Minute) > 0; }},
            {"clipboard", WidgetKind::clipboard,
             [](ServiceGates &t) -> std::unique_ptr<Service> {
                 // The monitor reads this fixture's clipboard data through the lambda, not the
                 // desktop's, so copying something during a test run has no effect.
                 return std::make_unique<ClipboardMonitor>(
                     ClipboardMonitor::Source{[&t] { return &t.clipboard; }, {}, &t.prefs}, int(tick.count()));
             },
             [](Service &s) { static_cast<ClipboardMonitor &>(s).start(); },
             [](ServiceGates &, Service &s, bool) { return static_cast<ClipboardMonitor &>(s).isFollowing(); }},
            {"headphones", WidgetKind::airpods,
             [](ServiceGates &t) -> std::unique_ptr<Service> {
                 Headphones::Options o;
                 // Has to come before the service is built: the call starts the bus, claims the
                 // daemon's name and only then hands over a client connection.
                 o.bus = t.bluetoothBus();
                 o.prefs = &t.prefs;
                 o.demo = false;
                 return std::make_unique<Headphones>(o);
             },
             [](Service &s) { static_cast<Headphones &>(s).tileShown(); },
             // It hears the daemon announce a device that connects, and reads again.
             [](ServiceGates &t, Service &, bool expected) {
                 // Calls made on start may still be under way. Without this pause, one that
                 // arrives after the count is taken would pass for a reaction to the signal.
                 QTest::qWait(int(tick.count()) * 5); // the read on start has arrived
                 const int before = t.bluetooth.calls;
                 // Has the form of the standard PropertiesChanged signal: the interface, the
                 // changed properties, and a list of invalidated ones, empty here. It goes out on
                 // the connection that owns "org.bluez", as a listener that filters by sender
                 // requires.
                 QDBusMessage connected = QDBusMessage::createSignal(
                     QStringLiteral("/org/bluez/hci0/dev_00_11_22_33_44_55"),
                     QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"));
                 connected << QStringLiteral("org.bluez.Device1")
                           << QVariantMap{{QStringLiteral("Connected"), true}} << QStringList();
                 t.bluetoothDaemon.send(connected);
                 // Any new call to the daemon counts as having heard the signal. A service that
                 // has stopped costs the full 100 ms here, as silence can only be seen by waiting.
                 return QTest::qWaitFor([&] { return t.bluetooth.calls > before; },
                                        expected ? 3000 : int(tick.count()) * 5);
             }},
        };
    }

    // One number for all the requests that the fakes and the server have seen. It is meant for
    // comparing two moments, so that no row needs to know which source its service uses. The
    // ticker and the clipboard data are not included; their rows have a following check.
    qsizetype asked() const
    {
        return server.recorded().size() + calendars.eventFetches.size() + calendars.reminderFetches.size()
               + players.asked.size() + notifier.posts.size() + notifier.permissionRequests + bluetooth.calls + wakes;
    }
};

TEST_P(ServiceGates, NothingRunsWithoutItsKindAndItStartsWhenOneIsAdded)
{
    // Has to be a copy. rows() returns a temporary vector, and a reference to one of its elements
    // would dangle after this statement.
    const Row row = rows()[GetParam()];
    // Another family's tile on the bar wakes nothing here.
    prefs.setEnabledWidgets({WidgetKind::clock});
    // With these two off, the widgets on the bar are the only setting that changes from here on,
    // so any start or stop must come from them.
    CalendarPrefs::shared().setMeetingReminders(false);
    DevicesPrefs::shared().setBatteryAlertsEnabled(false);
    std::unique_ptr<Service> service = row.make(*this);
    // Attached before shown is called, so that a tick from a timer started there is counted too.
    QSignalSpy ticks(&service->pollTimer(), &QTimer::timeout);
    row.shown(*service);
    // Taken after shown, so the comparison covers what is asked during the wait. A timer running
    // at the 20 ms interval would fire about five times in it.
    const qsizetype afterShown = asked();
    QTest::qWait(int(tick.count()) * 5);
    EXPECT_FALSE(service->isRunning());
    EXPECT_FALSE(service->isPolling());
    EXPECT_EQ(ticks.count(), 0);
    EXPECT_EQ(asked(), afterShown) << "asked its sources with none of its kinds on the bar";

    if (row.following)
        EXPECT_FALSE(row.following(*this, *service, false));

    // The event loop does not run before the next check: the service has to react to the changed
    // setting before this call returns.
    prefs.setEnabledWidgets({WidgetKind::clock, row.kind});
    EXPECT_TRUE(service->isRunning());
    if (row.following) {
        EXPECT_TRUE(row.following(*this, *service, true)) << "does not follow its sources";
    } else {
        EXPECT_TRUE(service->isPolling());
        // Two ticks show a repeating timer, where one could be a single shot. The spy has counted
        // since the service was built and stood at zero before the kind was added.
        EXPECT_TRUE(QTest::qWaitFor([&] { return ticks.count() >= 2; }, 3000)) << "never polled";
    }

    // Stopping has to be immediate as well. For headphones, the check below sends the signal once
    // more, and this time it must go unheard.
    prefs.setEnabledWidgets({WidgetKind::clock});
    EXPECT_FALSE(service->isRunning());
    EXPECT_FALSE(service->isPolling());
    if (row.following)
        EXPECT_FALSE(row.following(*this, *service, false));
}

// The parameter is an index and not a row, since a row holds functions that cannot be compared or
// printed usefully. rows() runs here while the tests are being registered, before any fixture
// exists.
INSTANTIATE_TEST_SUITE_P(EveryService, ServiceGates, ::testing::Range<size_t>(0, ServiceGates::rows().size()),
                         [](const ::testing::TestParamInfo<size_t> &info) {
                             std::string name = ServiceGates::rows()[info.param].name;
                             // Test names may hold only letters, digits and underscores, so "site
                             // status" becomes "site_status".
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

} // namespace
