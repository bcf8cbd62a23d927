// Every service that polls runs only while one of its kinds is on the bar: nothing of it wakes
// while none is, and it starts when one is added.

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>

#include "Widgets/AIUsage/AIUsageService.h"
#include "Widgets/Calendar/CalendarPrefs.h"
#include "Widgets/Calendar/EventKitService.h"
#include "Widgets/Deliveries/DeliveriesPrefs.h"
#include "Widgets/Deliveries/ParcelService.h"
#include "Widgets/Devices/DevicesPrefs.h"
#include "Widgets/Deliveries/SeventeenTrackService.h"
#include "Widgets/Mail/MailCounter.h"
#include "Widgets/Markets/CryptoService.h"
#include "Widgets/Markets/StocksService.h"
#include "Widgets/NetworkInfo/NetworkInfoService.h"
#include "Widgets/SiteStatus/SiteMonitor.h"
#include "Widgets/Weather/WeatherService.h"
#include "fakes/FakeCalendarStore.h"
#include "fakes/FakeNotifier.h"
#include "fakes/FakePathMonitor.h"
#include "harness/WebServiceFixture.h"

using namespace std::chrono_literals;

namespace {

constexpr auto tick = 20ms;

// One fixture a service: a request still on its way from one service reaches a server of its own,
// not the next service's.
class ServiceGates : public WebServiceTest, public ::testing::WithParamInterface<size_t>
{
public:
    FakeCalendarStore calendars;
    FakeNotifier notifier;
    FakePathMonitor paths;
    int wakes = 0; // what the services' own producers were asked

    ServiceGates() { Endpoints::setOverride(Endpoints::networkTrace, server.url()); }
    ~ServiceGates() override { Endpoints::setOverride(Endpoints::networkTrace, {}); }

    struct Row
    {
        const char *name;
        WidgetKind kind;
        std::function<std::unique_ptr<Service>(ServiceGates &)> make;
        // What a shown tile does first; the service may not run before it.
        std::function<void(Service &)> shown = [](Service &) {};
    };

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
                 o.debounce = 1ms;
                 o.samples = false;
                 return std::make_unique<WeatherService>(o);
             }},
            {"parcel", WidgetKind::deliveries,
             [](ServiceGates &t) -> std::unique_ptr<Service> {
                 DeliveriesPrefs::shared().setDeliverySource(DeliverySource::parcel);
                 return std::make_unique<ParcelService>(
                     ParcelService::Options{&t.prefs, &t.keychain, &t.http, {}, tick});
             },
             [](Service &s) { static_cast<ParcelService &>(s).start(); }},
            {"17track", WidgetKind::deliveries,
             [](ServiceGates &t) -> std::unique_ptr<Service> {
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
                 o.remote = [&t](QObject *, std::function<void(AIUsageService::Cards)> done) {
                     ++t.wakes;
                     done({});
                 };
                 o.prefs = &t.prefs;
                 o.interval = tick;
                 return std::make_unique<AIUsageService>(o);
             },
             [](Service &s) { static_cast<AIUsageService &>(s).start(); }},
            {"calendar", WidgetKind::nextMeeting,
             [](ServiceGates &t) -> std::unique_ptr<Service> {
                 EventKitService::Options o;
                 o.store = &t.calendars;
                 o.prefs = &t.prefs;
                 o.settings = &CalendarPrefs::shared();
                 o.devices = &DevicesPrefs::shared();
                 o.reloadIntervalMs = int(tick.count());
                 return std::make_unique<EventKitService>(o);
             }},
        };
    }

    qsizetype asked() const
    {
        return server.recorded().size() + calendars.eventFetches.size() + calendars.reminderFetches.size() + wakes;
    }
};

TEST_P(ServiceGates, NothingRunsWithoutItsKindAndItStartsWhenOneIsAdded)
{
    const Row row = rows()[GetParam()];
    // Another family's tile on the bar wakes nothing here.
    prefs.setEnabledWidgets({WidgetKind::clock});
    CalendarPrefs::shared().setMeetingReminders(false);
    DevicesPrefs::shared().setBatteryAlertsEnabled(false);
    std::unique_ptr<Service> service = row.make(*this);
    QSignalSpy ticks(&service->pollTimer(), &QTimer::timeout);
    row.shown(*service);
    const qsizetype afterShown = asked();
    QTest::qWait(int(tick.count()) * 5);
    EXPECT_FALSE(service->isRunning());
    EXPECT_FALSE(service->isPolling());
    EXPECT_EQ(ticks.count(), 0);
    EXPECT_EQ(asked(), afterShown) << "asked its sources with none of its kinds on the bar";

    prefs.setEnabledWidgets({WidgetKind::clock, row.kind});
    EXPECT_TRUE(service->isRunning());
    EXPECT_TRUE(service->isPolling());
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks.count() >= 2; }, 3000)) << "never polled";

    prefs.setEnabledWidgets({WidgetKind::clock});
    EXPECT_FALSE(service->isRunning());
    EXPECT_FALSE(service->isPolling());
}

INSTANTIATE_TEST_SUITE_P(EveryService, ServiceGates, ::testing::Range<size_t>(0, ServiceGates::rows().size()),
                         [](const ::testing::TestParamInfo<size_t> &info) {
                             std::string name = ServiceGates::rows()[info.param].name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

} // namespace
