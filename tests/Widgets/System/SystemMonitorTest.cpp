#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

#include "FakeRoot.h"
#include "Platform/SystemFiles.h"
#include "Platform/UserDefaults.h"
#include "Preferences.h"
#include "Widgets/System/NetworkMonitor.h"
#include "Widgets/System/SystemMonitor.h"

namespace {

class Samplers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        prefs = std::make_unique<Preferences>(UserDefaults::standard());
        prefs->setEnabledWidgets({WidgetKind::clock});
        root.stat(100, 900);
        root.meminfo(1000, 600);
    }
    std::unique_ptr<SystemMonitor> systemMonitor()
    {
        return std::make_unique<SystemMonitor>(std::make_unique<SystemFiles>(root.path()), prefs.get());
    }
    void enable(std::initializer_list<WidgetKind> kinds) { prefs->setEnabledWidgets(kinds); }

    FakeRoot root;
    std::unique_ptr<Preferences> prefs;
};

} // namespace

TEST_F(Samplers, SystemMonitorFirstSampleHasMemoryButNoProcessorLoad)
{
    auto monitor = systemMonitor();
    EXPECT_EQ(monitor->cpu(), 0);
    EXPECT_TRUE(monitor->cpuHistory().isEmpty());
    EXPECT_DOUBLE_EQ(monitor->memory(), 0.4);
    EXPECT_EQ(monitor->memoryHistory().size(), 1);

    root.stat(130, 970); // 30 busy of 100
    monitor->sample();
    EXPECT_DOUBLE_EQ(monitor->cpu(), 0.3);
    EXPECT_EQ(monitor->cpuHistory(), QList<qreal>{0.3});

    // No tick passed: nothing published, the history stays.
    monitor->sample();
    EXPECT_EQ(monitor->cpuHistory().size(), 1);

    // A counter that went backwards (iowait can) is no advance, not a huge one.
    root.write(QStringLiteral("proc/stat"), "cpu  140 0 0 1000 0 0 0 0 0 0\n");
    monitor->sample();
    root.write(QStringLiteral("proc/stat"), "cpu  150 0 0 1010 0 0 0 0 0 0\n");
    monitor->sample();
    EXPECT_DOUBLE_EQ(monitor->cpu(), 0.5);

    // More in use than there is reads as full; an unreadable file leaves everything as it was.
    root.meminfo(1000, 5000);
    monitor->sample();
    root.meminfo(1000, 0);
    monitor->sample();
    EXPECT_EQ(monitor->memory(), 1.0);
    const auto historySize = monitor->memoryHistory().size();
    root.remove(QStringLiteral("proc/meminfo"));
    root.remove(QStringLiteral("proc/stat"));
    monitor->sample();
    EXPECT_EQ(monitor->memory(), 1.0);
    EXPECT_EQ(monitor->memoryHistory().size(), historySize);
}

TEST_F(Samplers, HistoriesKeepTheNewestForty)
{
    auto monitor = systemMonitor();
    for (int i = 1; i <= 41; ++i) {
        root.stat(100 + quint64(i), 900 + quint64(i) * 3);
        root.meminfo(1000, 1000 - quint64(i));
        monitor->sample();
    }
    EXPECT_EQ(monitor->cpuHistory().size(), 40);
    EXPECT_EQ(monitor->memoryHistory().size(), 40);
    EXPECT_DOUBLE_EQ(monitor->memoryHistory().first(), 0.002);
    EXPECT_DOUBLE_EQ(monitor->memoryHistory().last(), 0.041);
    EXPECT_EQ(monitor->memoryHistory().last(), monitor->memory());
}

TEST_F(Samplers, BatteryFollowsTheComputersOwn)
{
    auto monitor = systemMonitor();
    EXPECT_FALSE(monitor->battery());
    EXPECT_FALSE(monitor->isCharging());

    root.battery("POWER_SUPPLY_TYPE=Battery\nPOWER_SUPPLY_STATUS=Charging\nPOWER_SUPPLY_ENERGY_NOW=4999\n"
                 "POWER_SUPPLY_ENERGY_FULL=5000\n");
    monitor->sample();
    EXPECT_EQ(monitor->battery(), 99);
    EXPECT_TRUE(monitor->isCharging());

    // Gone: no level, and the charging flag waits with its last value.
    root.remove(QStringLiteral("sys/class/power_supply/BAT0/uevent"));
    monitor->sample();
    EXPECT_FALSE(monitor->battery());
    EXPECT_TRUE(monitor->isCharging());
}

// The timer runs only while a system or chart tile is enabled or a panel holds it; paused, the
// values wait and the first load after the pause spans all of it.
TEST_F(Samplers, SystemMonitorSamplesOnlyWhileItsTilesAreOnTheBar)
{
    auto monitor = systemMonitor();
    EXPECT_FALSE(monitor->isSampling());
    enable({WidgetKind::clock, WidgetKind::ramChart});
    EXPECT_TRUE(monitor->isSampling());
    enable({WidgetKind::clock});
    EXPECT_FALSE(monitor->isSampling());

    monitor->holdOpen();
    EXPECT_TRUE(monitor->isSampling());
    enable({WidgetKind::system});
    monitor->releaseHold();
    EXPECT_TRUE(monitor->isSampling());
    enable({});
    EXPECT_FALSE(monitor->isSampling());
    monitor->releaseHold(); // one release too many changes nothing
    EXPECT_FALSE(monitor->isSampling());

    const double memory = monitor->memory();
    root.stat(400, 1600); // 300 busy of 1000 since creation
    enable({WidgetKind::cpuChart});
    EXPECT_EQ(monitor->memory(), memory);
    monitor->sample();
    EXPECT_DOUBLE_EQ(monitor->cpu(), 0.3);
}

namespace {

class NetworkSampler : public Samplers
{
protected:
    std::unique_ptr<NetworkMonitor> networkMonitor()
    {
        return std::make_unique<NetworkMonitor>(std::make_unique<SystemFiles>(root.path()), prefs.get(),
                                                [this] { return now; });
    }
    qint64 now = 1'000'000;
};

} // namespace

TEST_F(NetworkSampler, RatesFromTwoReadings)
{
    enable({WidgetKind::network});
    root.netdev(1000, 500);
    auto monitor = networkMonitor();
    EXPECT_FALSE(monitor->isSampling()); // creating it starts nothing
    monitor->start();
    monitor->start();
    EXPECT_TRUE(monitor->isSampling());
    EXPECT_EQ(monitor->download(), 0);
    EXPECT_TRUE(monitor->history().isEmpty());

    // Loopback is never counted: its bytes stay the same in the fake file.
    root.netdev(5000, 1500);
    now += 2000;
    monitor->sample();
    EXPECT_EQ(monitor->download(), 2000);
    EXPECT_EQ(monitor->upload(), 500);
    EXPECT_EQ(monitor->history(), QList<qreal>{2000});
    EXPECT_EQ(monitor->uploadHistory(), QList<qreal>{500});

    // A counter that drops publishes nothing and rebases; the next tick is a normal rate.
    root.netdev(100, 1600);
    now += 2000;
    monitor->sample();
    EXPECT_EQ(monitor->history().size(), 1);
    root.netdev(2100, 1600);
    now += 2000;
    monitor->sample();
    EXPECT_EQ(monitor->download(), 1000);

    // The wall clock set back: nothing this tick, normal from the new reading.
    root.netdev(4100, 1600);
    now -= 60000;
    monitor->sample();
    EXPECT_EQ(monitor->history().size(), 2);
    root.netdev(6100, 1600);
    now += 1000;
    monitor->sample();
    EXPECT_EQ(monitor->download(), 2000);

    for (int i = 0; i < 30; ++i) {
        now += 2000;
        monitor->sample();
    }
    EXPECT_EQ(monitor->history().size(), 30);
    EXPECT_EQ(monitor->uploadHistory().size(), 30);
    EXPECT_EQ(monitor->history().last(), 0);
}

TEST_F(NetworkSampler, PausedWhileNoNetworkTileIsOnTheBar)
{
    enable({WidgetKind::download});
    root.netdev(0, 0);
    auto monitor = networkMonitor();
    monitor->start();
    enable({WidgetKind::clock});
    EXPECT_FALSE(monitor->isSampling());
    // A tick that still comes changes nothing, not even the stored reading.
    root.netdev(10000, 0);
    now += 8000;
    monitor->sample();
    EXPECT_TRUE(monitor->history().isEmpty());

    enable({WidgetKind::networkChart});
    EXPECT_TRUE(monitor->isSampling());
    now += 2000;
    monitor->sample();
    EXPECT_EQ(monitor->download(), 1000); // 10000 bytes over the whole 10 s
}
