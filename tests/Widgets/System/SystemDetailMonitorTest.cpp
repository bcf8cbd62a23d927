#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <condition_variable>

#include "FakeRoot.h"
#include "Widgets/System/SystemDetailMonitor.h"
#include "Widgets/System/SystemDetailSampler.h"

namespace {

class DetailSampler : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root.stat(0, 0, {{0, 0}, {0, 0}});
        root.meminfo(1000, 250);
        root.netdev(0, 0);
    }
    FakeRoot root;
    qint64 now = 5'000'000;
    SystemDetailSampler sampler{root.path(), [this] { return now; }};
    const double ticksPerSecond = 1e9 / SystemFiles::nanosecondsPerTick();
};

} // namespace

TEST_F(DetailSampler, LoadsRatesAndProcessesFromTheSecondSample)
{
    root.process(10, "idle", 0, 1);
    const DetailSample first = sampler.sample(false);
    EXPECT_FALSE(first.cores);
    EXPECT_FALSE(first.rates);
    EXPECT_FALSE(first.topProcesses);
    ASSERT_TRUE(first.memory);
    EXPECT_EQ(first.memory->used, 750 * 1024u);

    // Core 0 half busy, core 1 did not move at all, one process a full core for 1.5 s.
    root.stat(50, 50, {{50, 50}, {0, 0}});
    root.netdev(3000, 1500);
    root.process(10, "idle", quint64(1.5 * ticksPerSecond), 1);
    now += 1500;
    const DetailSample second = sampler.sample(false);
    ASSERT_TRUE(second.cores);
    EXPECT_EQ(second.cores->loads, (QList<double>{0.5, 0}));
    EXPECT_DOUBLE_EQ(second.cores->total, 0.5);
    ASSERT_TRUE(second.rates);
    EXPECT_EQ(second.rates->first, 2000);
    EXPECT_EQ(second.rates->second, 1000);
    ASSERT_TRUE(second.topProcesses);
    ASSERT_EQ(second.topProcesses->size(), 1);
    EXPECT_NEAR(second.topProcesses->first().cpu, 100, 1e-6);
    EXPECT_EQ(second.topProcesses->first().memory, 100 * SystemFiles::pageSize());

    // No counter moved on any core: loads of 0, not a division by zero.
    now += 1500;
    const DetailSample still = sampler.sample(false);
    ASSERT_TRUE(still.cores);
    EXPECT_EQ(still.cores->total, 0);
    // A processor that comes or goes only sets a new base.
    root.stat(60, 60, {{60, 60}});
    EXPECT_FALSE(sampler.sample(false).cores);
}

TEST_F(DetailSampler, BusiestProcessesAndReusedIds)
{
    // Listing order (the folder's) decides ties.
    const int pids[] = {3, 4, 5, 6, 7, 8, 9};
    for (int pid : pids)
        root.process(pid, "p" + QByteArray::number(pid), 1000, 7);
    sampler.sample(false);
    root.process(3, "three", 1100, 7);
    root.process(4, "four", 1300, 7);
    root.process(5, "five", 1100, 7);
    root.process(6, "six", 1200, 7);
    // 7: the id went to a new process (another start time): no bogus load from the old one.
    root.process(7, "new", 5000, 99);
    // 8: its time went backwards; 9 ended; 11 is new since the last sample.
    root.process(8, "eight", 10, 7);
    root.removeProcess(9);
    root.process(11, "eleven", 1000, 50);
    now += 1000;
    const DetailSample s = sampler.sample(false);
    ASSERT_TRUE(s.topProcesses);
    QStringList names;
    for (const ProcessUsage &p : *s.topProcesses)
        names.append(p.name);
    EXPECT_EQ(names, (QStringList{"four", "six", "three", "five"}));

    // With nothing that qualifies the list is empty, not missing.
    now += 1000;
    for (int pid : {3, 4, 5, 6, 7, 8, 11})
        root.removeProcess(pid);
    const DetailSample none = sampler.sample(false);
    ASSERT_TRUE(none.topProcesses);
    EXPECT_TRUE(none.topProcesses->isEmpty());
}

TEST_F(DetailSampler, BatteryCyclesOnlyWhenAsked)
{
    root.battery("POWER_SUPPLY_TYPE=Battery\nPOWER_SUPPLY_CYCLE_COUNT=321\n");
    const DetailSample asked = sampler.sample(true);
    EXPECT_TRUE(asked.readCycles);
    EXPECT_EQ(asked.batteryCycles, 321);
    EXPECT_FALSE(sampler.sample(false).readCycles);
    root.battery("POWER_SUPPLY_TYPE=Battery\nPOWER_SUPPLY_CAPACITY=40\n");
    EXPECT_FALSE(sampler.sample(true).batteryCycles);
}

namespace {

// A sampler whose reading blocks until the test lets it go.
class SlowSampler : public SystemDetailSampler
{
public:
    explicit SlowSampler(const QString &root) : SystemDetailSampler(root) {}
    DetailSample sample(bool withCycles) override
    {
        ++started;
        std::unique_lock lock(mutex);
        released.wait(lock, [this] { return open; });
        DetailSample s = SystemDetailSampler::sample(withCycles);
        s.memory = MemoryUse{100, ~quint64(0), 1, 2, 3}; // more in use than there is
        return s;
    }
    void release()
    {
        {
            std::lock_guard lock(mutex);
            open = true;
        }
        released.notify_all();
    }
    std::atomic<int> started = 0;
    std::mutex mutex;
    std::condition_variable released;
    bool open = false;
};

} // namespace

TEST_F(DetailSampler, MonitorSkipsATickWhileTheLastReadRunsAndKeepsOneTimer)
{
    auto slow = std::make_shared<SlowSampler>(root.path());
    {
        SystemDetailMonitor monitor(slow, nullptr);
        QSignalSpy sampled(&monitor, &SystemDetailMonitor::sampled);
        monitor.start();
        monitor.start(); // a second start while running leaves one timer
        EXPECT_EQ(monitor.findChildren<QTimer *>().size(), 1);
        EXPECT_TRUE(monitor.isSampling());
        EXPECT_TRUE(QTest::qWaitFor([&] { return slow->started == 1; }, 3000));
        // The timer fires while the read still blocks: that tick is skipped.
        QTest::qWait(SystemDetailMonitor::intervalMs + 300);
        EXPECT_EQ(slow->started, 1);
        EXPECT_TRUE(monitor.isReading());
        slow->release();
        ASSERT_TRUE(sampled.wait(3000));
        EXPECT_FALSE(monitor.isReading());
        // Published, with the memory in use capped at the machine's total.
        EXPECT_EQ(monitor.memoryUsed(), monitor.totalMemory());
        EXPECT_EQ(monitor.memoryWired(), 1u);
        EXPECT_EQ(monitor.batteryCycles(), std::nullopt);
        monitor.stop();
        EXPECT_FALSE(monitor.isSampling());
    }
    // A result that arrives after the panel closed finds no monitor.
    auto late = std::make_shared<SlowSampler>(root.path());
    {
        SystemDetailMonitor monitor(late, nullptr);
        monitor.start();
        EXPECT_TRUE(QTest::qWaitFor([&] { return late->started == 1; }, 3000));
    }
    late->release();
    QTest::qWait(100);
}

TEST(SystemDetailMonitor, CoreSummary)
{
    EXPECT_EQ(SystemDetailMonitor::coreSummaryFor({{}, 0, 8, std::nullopt}), QStringLiteral("8 cores"));
    EXPECT_EQ(SystemDetailMonitor::coreSummaryFor({{}, 0, 16, std::pair{4, 8}}),
              QStringLiteral("16 cores · 4 performance + 8 efficiency"));
}
