/*
 * Checks the readers of kernel text, first on literal input and then through SystemFiles on
 * directory trees. The parser tests walk tables that pair a text with its expected result, where
 * std::nullopt or a false flag means that nothing usable was read. The SystemFiles tests give it a
 * root directory, either a recorded machine or a temporary one, or leave the root out and read the
 * machine they run on. There the figures aren't known beforehand, so the checks are bounds and not
 * exact values.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "Platform/CpuInfo.h"
#include "Platform/MemInfo.h"
#include "Platform/NetDev.h"
#include "Platform/PowerSupply.h"
#include "Platform/ProcPidStat.h"
#include "Platform/ProcStat.h"
#include "Platform/SystemFiles.h"

namespace {

// TAMSEL_SOURCE_DIR has to be a string literal set by the build, since it is joined to the rest of
// the path at compile time.
QString fixture(const char *name)
{
    return QStringLiteral(TAMSEL_SOURCE_DIR "/tests/Platform/fixtures/") + QLatin1String(name);
}

// Fills the fields in the order of /proc/stat, starting at user. The caller must not pass more
// values than CpuTimes has fields.
CpuTimes times(std::initializer_list<quint64> values)
{
    CpuTimes t;
    size_t i = 0;
    for (quint64 v : values)
        t.fields[i++] = v;
    return t;
}

} // namespace

TEST(ProcStat, ReadsTotalAndCoresOrRejectsTheFile)
{
    // One bad line refuses the whole file: fewer than four figures, a letter, a minus sign, a
    // second total line, or 18446744073709551616, which is 2^64 and one past the range. A name
    // such as cpufreq is not a core and is passed over.
    const struct
    {
        const char *text;
        bool readable;
        // Looked at only when the text was readable; the 0 in the refused rows is a filler.
        int cores;
    } cases[] = {
        {"cpu  10 1 5 100 4 0 2 0 0 0\ncpu0 5 1 3 50 2 0 1 0 0 0\ncpu1 5 0 2 50 2 0 1 0 0 0\nintr 1 2\n", true, 2},
        // Kernels before 2.6 wrote four fields; the rest read as zero.
        {"cpu 1 2 3 4\ncpu0 1 2 3 4", true, 1},
        {"cpu 1 2 3 4\ncpufreq whatever\n", true, 0},
        {"intr 1 2 3\n", false, 0},
        {"cpu 1 2 3\n", false, 0},
        {"cpu 1 2 x 4\n", false, 0},
        {"cpu 1 2 3 18446744073709551616\n", false, 0},
        {"cpu 1 2 3 4\ncpu0 1 -2 3 4\n", false, 0},
        {"cpu 1 2 3 4\ncpu 1 2 3 4\n", false, 0},
        {"", false, 0},
    };
    for (const auto &c : cases) {
        const auto ticks = ProcStat::parse(c.text);
        EXPECT_EQ(ticks.has_value(), c.readable) << c.text;
        if (ticks) {
            EXPECT_EQ(ticks->cores.size(), c.cores) << c.text;
        }
    }
    // Ten figures go in and eight are kept. The last two are guest times, which the kernel has
    // already counted in user and nice, so adding the 99s would count them twice.
    const auto ticks = ProcStat::parse("cpu  10 1 5 100 4 0 2 3 99 99\n");
    ASSERT_TRUE(ticks);
    EXPECT_EQ(ticks->total, times({10, 1, 5, 100, 4, 0, 2, 3}));
}

TEST(ProcStat, AdvanceCountsBusyAndIdleAndNeverGoesBackwards)
{
    const struct
    {
        CpuTimes before, after;
        // In the first row user gains 60, system 20, irq 1, softirq 2 and steal 2, which makes 85
        // busy. Idle gains 100 and iowait 10, so the total is 195. A field that fell counts as 0,
        // as the iowait of the second row does, and a sum that would pass 64 bits stays at the
        // largest value.
        quint64 busy, total;
    } cases[] = {
        // user + nice + system + irq + softirq + steal are busy; idle + iowait idle.
        {times({100, 10, 50, 1000, 20, 5, 5, 0}), times({160, 10, 70, 1100, 30, 6, 7, 2}), 85, 195},
        // iowait went down: no advance there, not a huge one.
        {times({0, 0, 0, 1000, 500, 0, 0, 0}), times({10, 0, 0, 1090, 400, 0, 0, 0}), 10, 100},
        // Everything reset (a different machine's file, a hostile one): nothing moved.
        {times({900, 9, 9, 9000, 9, 9, 9, 9}), times({1, 1, 1, 1, 1, 1, 1, 1}), 0, 0},
        {times({~0ull, 0, 0, 0, 0, 0, 0, 0}), times({~0ull, 0, 0, 0, 0, 0, 0, 0}), 0, 0},
        // Counters near the top of the range do not wrap the sums.
        {times({0, 0, 0, 0, 0, 0, 0, 0}), times({~0ull, ~0ull, 0, ~0ull, 0, 0, 0, 0}), ~0ull, ~0ull},
    };
    for (const auto &c : cases) {
        const CpuAdvance a = ProcStat::advance(c.before, c.after);
        EXPECT_EQ(a.busy, c.busy);
        EXPECT_EQ(a.total, c.total);
    }
    // With no ticks between two readings there is no load to give, and no division by zero; 1 busy
    // tick of 4 gives 0.25.
    EXPECT_FALSE((CpuAdvance{0, 0}.load()));
    EXPECT_DOUBLE_EQ(*(CpuAdvance{1, 4}.load()), 0.25);
}

TEST(MemInfo, UseFromTheFigures)
{
    // Figures are kB in the file and bytes in the result. 18014398509481984 is 2^54, the first
    // count whose bytes, 2^64, no longer fit, so it is refused and not wrapped to 0. A unit other
    // than kB is refused as well.
    const struct
    {
        const char *text;
        // The fields are total, used, wired, compressed and swap used. In the first row used is
        // (1000 - 250) * 1024 = 768000, wired adds 1 + 2 + 3 + 4 kB to 10240 bytes, and swap used
        // is (100 - 40) * 1024 = 61440. A SwapFree without a SwapTotal leaves swap used at 0.
        std::optional<MemoryUse> use;
    } cases[] = {
        {"MemTotal: 1000 kB\nMemAvailable: 250 kB\nUnevictable: 1 kB\nSUnreclaim: 2 kB\nKernelStack: 3 kB\n"
         "PageTables: 4 kB\nZswap: 5 kB\nSwapTotal: 100 kB\nSwapFree: 40 kB\n",
         MemoryUse{1024000, 768000, 10240, 5120, 61440}},
        // More available than total (a hostile file) is no use at all, not a wrapped one.
        {"MemTotal: 1000 kB\nMemAvailable: 2000 kB\n", MemoryUse{1024000, 0, 0, 0, 0}},
        // Kernels before 3.14 have no MemAvailable.
        {"MemTotal: 1000 kB\nMemFree: 200 kB\n", std::nullopt},
        {"MemTotal: 1000 MB\nMemAvailable: 1 kB\n", std::nullopt},
        {"MemTotal: lots kB\nMemAvailable: 1 kB\n", std::nullopt},
        // kB that overflow 64 bits as bytes.
        {"MemTotal: 18014398509481984 kB\nMemAvailable: 1 kB\n", std::nullopt},
        {"MemTotal: 99999999999999999999 kB\nMemAvailable: 1 kB\n", std::nullopt},
        {"MemTotal: 1000 kB\nMemAvailable: 100 kB\nSwapFree: 50 kB\n", MemoryUse{1024000, 921600, 0, 0, 0}},
        {"", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MemInfoText::use(MemInfoText::parse(c.text)), c.use) << c.text;

    // More used than total is capped at 1.0, and a total of 0 gives no fraction at all.
    EXPECT_EQ(*(MemoryUse{100, 150}.fraction()), 1.0);
    EXPECT_FALSE(MemoryUse{}.fraction());
}

TEST(MemInfo, ZramAndPressure)
{
    // In the kernel's mm_stat line the third figure is the memory a zram device takes in total. A
    // line with only two figures, or with a negative third one, gives none.
    EXPECT_EQ(MemInfoText::parseZramUsed(" 41463808 10485760 12582912 0 12582912 1024 0 0 0\n"), 12582912u);
    EXPECT_FALSE(MemInfoText::parseZramUsed("1 2"));
    EXPECT_FALSE(MemInfoText::parseZramUsed("1 2 -3 4"));

    const struct
    {
        const char *text;
        // Only the avg10 figures differ from zero in the readable rows. A "some" of 10.00 is a
        // warning while "full" is 9.99; with 35.10 and 10.00 the level is critical. Figures that
        // aren't finite, such as nan, inf or the overflowing 1e400, raise no level.
        MemoryPressure level;
    } cases[] = {
        {"some avg10=0.00 avg60=0.00 avg300=0.00 total=0\nfull avg10=0.00 avg60=0.00 avg300=0.00 total=0\n",
         MemoryPressure::Normal},
        {"some avg10=10.00 avg60=0.00 avg300=0.00 total=9\nfull avg10=9.99 avg60=0.00 avg300=0.00 total=0\n",
         MemoryPressure::Warning},
        {"some avg10=35.10 avg60=0.00 avg300=0.00 total=9\nfull avg10=10.00 avg60=0.00 avg300=0.00 total=0\n",
         MemoryPressure::Critical},
        {"some avg10=nan avg60=0 total=0\nfull avg10=inf total=0\n", MemoryPressure::Normal},
        {"some avg10=1e400\n", MemoryPressure::Normal},
        {"", MemoryPressure::Normal},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MemInfoText::parsePressure(c.text), c.level) << c.text;
}

TEST(NetDev, SumsEveryInterfaceButLoopback)
{
    // The two heading lines of /proc/net/dev stand before each body, so the parser has to get past
    // them itself. An empty body therefore means a file with headings and no interface.
    const char *header = "Inter-|   Receive                                                |  Transmit\n"
                         " face |bytes    packets errs drop fifo frame compressed multicast|bytes    packets "
                         "errs drop fifo colls carrier compressed\n";
    const struct
    {
        QByteArray body;
        // Received bytes are the first figure of a record and sent bytes the ninth: 157277007 +
        // 1000 and 277530 + 2000 in the first row. No value means that no record could be read,
        // whereas a machine with only loopback has a sum of 0 and 0. A sum past 64 bits stays at
        // the largest value.
        std::optional<NetCounters> sum;
    } cases[] = {
        {"    lo:   23735     249    0    0    0     0          0         0    23735     249    0    0    0     0       0          0\n"
         "  eth0: 157277007  5741    0    0    0     0          0         0   277530    3322    0    0    0     0       0          0\n"
         "wlan0: 1000 1 0 0 0 0 0 0 2000 1 0 0 0 0 0 0\n",
         NetCounters{157278007, 279530}},
        // Old kernels glue the first figure to the colon; "lo" names any loopback.
        {"lo:5 0 0 0 0 0 0 0 5 0 0 0 0 0 0 0\nlo2:5 0 0 0 0 0 0 0 5 0 0 0 0 0 0 0\n"
         "eth0:7 0 0 0 0 0 0 0 9 0 0 0 0 0 0 0\n",
         NetCounters{7, 9}},
        {"    lo: 1 0 0 0 0 0 0 0 1 0 0 0 0 0 0 0\n", NetCounters{0, 0}},
        // A truncated or non-numeric record is skipped, not read halfway.
        {"  eth0: 1 2 3\n  eth1: 10 0 0 0 0 0 0 0 20 0 0 0 0 0 0 0\n", NetCounters{10, 20}},
        {"  eth0: 99999999999999999999 0 0 0 0 0 0 0 1 0 0 0 0 0 0 0\n", std::nullopt},
        {"  eth0: 18446744073709551615 0 0 0 0 0 0 0 1 0 0 0 0 0 0 0\n"
         "  eth1: 5 0 0 0 0 0 0 0 1 0 0 0 0 0 0 0\n",
         NetCounters{~0ull, 2}},
        {"", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(NetDev::parse(header + c.body), c.sum) << c.body.constData();
}

TEST(ProcPidStat, ReadsTheRecordWhateverTheName)
{
    // Holds what follows the name in /proc/<pid>/stat. The expected 150 is user time 120 plus
    // system time 30, 5000 is the start time and 374 the resident pages. The largest unsigned
    // number behind them is a limit that the result doesn't use.
    const QByteArray tail = " S 1 1 1 0 -1 4194560 1 0 0 0 120 30 0 0 20 0 1 0 5000 3133440 374 18446744073709551615 0 0\n";
    const struct
    {
        QByteArray text;
        // A pid of 0, a negative one or one past 32 bits refuses the record. So do missing
        // parentheses, a record cut short, and a time of 2^64.
        std::optional<ProcessStat> stat;
    } cases[] = {
        {"1234 (bash)" + tail, ProcessStat{1234, "bash", 150, 5000, 374}},
        // The name ends at the last ")", whatever it holds.
        {"42 (a) R 1)" + tail, ProcessStat{42, "a) R 1", 150, 5000, 374}},
        {"42 (two words (x))" + tail, ProcessStat{42, "two words (x)", 150, 5000, 374}},
        {"42 ()" + tail, ProcessStat{42, "", 150, 5000, 374}},
        {"42 (bash) S 1 1 1 0 -1 4194560 1 0 0 0 120", std::nullopt},
        {"42 (bash) S 1 1 1 0 -1 4194560 1 0 0 0 18446744073709551616 30 0 0 20 0 1 0 5000 3 374", std::nullopt},
        {"0 (init)" + tail, std::nullopt},
        {"-3 (init)" + tail, std::nullopt},
        {"99999999999 (init)" + tail, std::nullopt},
        {"(init)" + tail, std::nullopt},
        {"42 bash" + tail, std::nullopt},
        {"42 (bash", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ProcPidStat::parse(c.text), c.stat) << c.text.constData();
    // A negative resident size (the kernel's type is signed) reads as none.
    const auto odd = ProcPidStat::parse("7 (x) S 1 1 1 0 -1 4 1 0 0 0 1 2 0 0 20 0 1 0 9 3 -1\n");
    ASSERT_TRUE(odd);
    // Taken as unsigned, -1 would turn into an enormous page count.
    EXPECT_EQ(odd->residentPages, 0u);
}

TEST(CpuInfo, ListsNamesAndFigures)
{
    const struct
    {
        const char *text;
        // An empty list and no list differ: a bare newline names no cpus and is valid, while a
        // reversed range or an empty item between commas is malformed.
        std::optional<QList<int>> cpus;
    } lists[] = {
        {"0-3\n", QList<int>{0, 1, 2, 3}},
        {"0-1,8,10-11", QList<int>{0, 1, 8, 10, 11}},
        {"5", QList<int>{5}},
        {"\n", QList<int>{}},
        {"7-3", std::nullopt},
        {"0-", std::nullopt},
        {"-1", std::nullopt},
        {"0,,1", std::nullopt},
        {"a-b", std::nullopt},
        {"0-4294967295", std::nullopt},
        {"0-8191", std::nullopt}, // fine on its own, but see the next
        {"0-18446744073709551615", std::nullopt},
    };
    for (const auto &c : lists) {
        const auto parsed = CpuInfo::parseCpuList(c.text);
        // This row's nullopt is never compared. Its list is too long to write out, so only the
        // length is checked and the loop moves on.
        if (std::string_view(c.text) == "0-8191") {
            ASSERT_TRUE(parsed);
            EXPECT_EQ(parsed->size(), 8192);
            continue;
        }
        EXPECT_EQ(parsed, c.cpus) << c.text;
    }
    // The limit is on entries, not on cpu numbers: 8192 of them were accepted above, and one more
    // is refused even though it repeats 8191.
    EXPECT_FALSE(CpuInfo::parseCpuList("0-8191,8191"));

    // The first model name wins and loses its trailing blanks; a text without such a line gives an
    // empty name.
    EXPECT_EQ(CpuInfo::parseModelName("processor\t: 0\nmodel name\t: AMD EPYC  \nmodel name\t: other\n"),
              QStringLiteral("AMD EPYC"));
    EXPECT_EQ(CpuInfo::parseModelName("processor\t: 0\nHardware\t: BCM2835\n"), QString());

    EXPECT_EQ(CpuInfo::parseBusyPercent("37\n"), 0.37);
    EXPECT_EQ(CpuInfo::parseBusyPercent("100"), 1.0);
    EXPECT_FALSE(CpuInfo::parseBusyPercent("101"));
    EXPECT_FALSE(CpuInfo::parseBusyPercent("-1"));
    EXPECT_FALSE(CpuInfo::parseBusyPercent(""));

    // Uptime is the first figure, in seconds; the second, the idle time, may be absent. Negative
    // and infinite values give none.
    EXPECT_EQ(CpuInfo::parseUptime("2615.65 1788.58\n"), 2615.65);
    EXPECT_EQ(CpuInfo::parseUptime("12\n"), 12.0);
    EXPECT_FALSE(CpuInfo::parseUptime("-5 1\n"));
    EXPECT_FALSE(CpuInfo::parseUptime("inf 1\n"));
    EXPECT_FALSE(CpuInfo::parseUptime(""));
}

TEST(PowerSupply, TheComputersOwnBatteryLevelAndHealth)
{
    // Runs the uevent text through the real parser, so the battery functions see the same keys as
    // they would for a file, without the POWER_SUPPLY_ prefix.
    auto supply = [](const char *name, const char *uevent) {
        return PowerSupply{QString::fromLatin1(name), PowerSupplies::parseUevent(uevent)};
    };
    // A mouse (scope Device) and an empty bay come first in name order and are passed over.
    const QList<PowerSupply> supplies = {
        supply("AC", "POWER_SUPPLY_TYPE=Mains\nPOWER_SUPPLY_ONLINE=1\n"),
        supply("BAT0", "POWER_SUPPLY_TYPE=Battery\nPOWER_SUPPLY_PRESENT=0\n"),
        supply("BAT1", "POWER_SUPPLY_TYPE=Battery\nPOWER_SUPPLY_SCOPE=Device\nPOWER_SUPPLY_CAPACITY=5\n"),
        supply("BAT2", "POWER_SUPPLY_TYPE=Battery\nPOWER_SUPPLY_STATUS=Charging\nPOWER_SUPPLY_CAPACITY=77\n"),
    };
    // The result points into supplies, so the list has to outlive it and must not change while it
    // is in use.
    const PowerSupply *battery = PowerSupplies::systemBattery(supplies);
    ASSERT_TRUE(battery);
    EXPECT_EQ(battery->name, QStringLiteral("BAT2"));
    EXPECT_TRUE(PowerSupplies::isCharging(*battery));
    // Without BAT2 there remain a mains adapter, an empty bay and a device's battery, so none is
    // found.
    EXPECT_FALSE(PowerSupplies::systemBattery(supplies.first(3)));

    const struct
    {
        const char *uevent;
        // Truncated and capped: 4999 of 5000 is 99.98 percent and gives 99, and 6000 of 5000 gives
        // 100. The rows near 2^64 would overflow if the figure were simply multiplied by 100;
        // 9223372036854775806 is just under half of 18446744073709551614 and gives 49. A full
        // figure of 0 gives no level.
        std::optional<int> level;
        // Signed 64-bit, so -4 is refused for its sign and 9223372036854775808, which is 2^63, for
        // its size.
        std::optional<qint64> cycles;
        // Full over design, with both from the energy figures or both from the charge figures:
        // 4500 / 5000 is 0.9, and 5000 / 4000 is capped at 1.0. When the energy pair is
        // incomplete, the charge pair 4000 / 5000 gives 0.8.
        std::optional<double> capacity;
    } cases[] = {
        {"POWER_SUPPLY_CAPACITY=62\nPOWER_SUPPLY_CYCLE_COUNT=412\nPOWER_SUPPLY_ENERGY_FULL=4500\n"
         "POWER_SUPPLY_ENERGY_FULL_DESIGN=5000\n",
         62, 412, 0.9},
        // No CAPACITY (or one outside 0-100): from the energy or charge figures, truncated.
        {"POWER_SUPPLY_CAPACITY=250\nPOWER_SUPPLY_ENERGY_NOW=4999\nPOWER_SUPPLY_ENERGY_FULL=5000\n", 99, {}, {}},
        {"POWER_SUPPLY_CHARGE_NOW=1000\nPOWER_SUPPLY_CHARGE_FULL=2000\nPOWER_SUPPLY_CHARGE_FULL_DESIGN=2090\n",
         50, {}, 2000.0 / 2090.0},
        {"POWER_SUPPLY_ENERGY_NOW=6000\nPOWER_SUPPLY_ENERGY_FULL=5000\nPOWER_SUPPLY_ENERGY_FULL_DESIGN=4000\n",
         100, {}, 1.0},
        {"POWER_SUPPLY_ENERGY_NOW=18446744073709551615\nPOWER_SUPPLY_ENERGY_FULL=18446744073709551614\n", 100, {}, {}},
        {"POWER_SUPPLY_ENERGY_NOW=9223372036854775806\nPOWER_SUPPLY_ENERGY_FULL=18446744073709551614\n", 49, {}, {}},
        {"POWER_SUPPLY_ENERGY_NOW=1\nPOWER_SUPPLY_ENERGY_FULL=0\nPOWER_SUPPLY_ENERGY_FULL_DESIGN=0\n", {}, {}, {}},
        // Never one family's full figure over the other's design.
        {"POWER_SUPPLY_ENERGY_FULL=4500\nPOWER_SUPPLY_CHARGE_FULL_DESIGN=5000\n", {}, {}, {}},
        {"POWER_SUPPLY_ENERGY_FULL_DESIGN=4500\nPOWER_SUPPLY_CHARGE_FULL=4000\nPOWER_SUPPLY_CHARGE_FULL_DESIGN=5000\n",
         {}, {}, 0.8},
        {"POWER_SUPPLY_CAPACITY=abc\nPOWER_SUPPLY_CYCLE_COUNT=-4\n", {}, {}, {}},
        {"POWER_SUPPLY_CYCLE_COUNT=9223372036854775808\n", {}, {}, {}},
        {"", {}, {}, {}},
    };
    for (const auto &c : cases) {
        const PowerSupply b = supply("BAT0", c.uevent);
        EXPECT_EQ(PowerSupplies::level(b), c.level) << c.uevent;
        EXPECT_EQ(PowerSupplies::cycleCount(b), c.cycles) << c.uevent;
        const auto capacity = PowerSupplies::capacity(b);
        // Has to stop the test on a mismatch, because the expected value is dereferenced below
        // once the actual one exists.
        ASSERT_EQ(capacity.has_value(), c.capacity.has_value()) << c.uevent;
        if (capacity) {
            EXPECT_DOUBLE_EQ(*capacity, *c.capacity) << c.uevent;
        }
    }
    // Only POWER_SUPPLY_ lines count, the first of a key wins, values are trimmed.
    const auto values = PowerSupplies::parseUevent("DEVTYPE=x\nPOWER_SUPPLY_A= 1 \nPOWER_SUPPLY_A=2\nPOWER_SUPPLY_=3\nPOWER_SUPPLY_B\n");
    // A key with nothing after the prefix and a line without "=" add no entry, so one of the five
    // lines remains.
    EXPECT_EQ(values, (QHash<QByteArray, QByteArray>{{"A", "1"}}));
}

TEST(SystemFiles, RecordedMachines)
{
    SystemFiles laptop(fixture("laptop"));
    const QList<PowerSupply> supplies = laptop.powerSupplies();
    ASSERT_EQ(supplies.size(), 4);
    EXPECT_EQ(supplies.first().name, QStringLiteral("AC"));
    const PowerSupply *battery = PowerSupplies::systemBattery(supplies);
    ASSERT_TRUE(battery);
    EXPECT_EQ(battery->name, QStringLiteral("BAT0"));
    EXPECT_EQ(PowerSupplies::level(*battery), 62);
    EXPECT_EQ(PowerSupplies::capacity(*battery), 0.85);
    // Looking only for the computer's battery stops there.
    EXPECT_EQ(laptop.powerSupplies(true).size(), 2);
    EXPECT_EQ(laptop.hybridCores(), (std::pair{2, 8}));
    EXPECT_EQ(laptop.gpuBusy(), 0.37);
    EXPECT_EQ(laptop.modelName(), QStringLiteral("12th Gen Intel(R) Core(TM) i7-1260P"));
    const auto ticks = laptop.cpuTicks();
    ASSERT_TRUE(ticks);
    EXPECT_EQ(ticks->cores.size(), 2);
    const auto memory = laptop.memoryUse();
    ASSERT_TRUE(memory);
    EXPECT_EQ(memory->used, (16318412ull - 9150848ull) * 1024);
    // The same four kB figures as in the parser test make up wired memory: 438012 kB here. The ull
    // suffix makes the sum 64-bit before it is multiplied.
    EXPECT_EQ(memory->wired, (156232ull + 190528 + 22336 + 68916) * 1024);
    EXPECT_EQ(memory->swapUsed, (8388604ull - 8126460ull) * 1024);

    SystemFiles desktop(fixture("desktop"));
    EXPECT_FALSE(PowerSupplies::systemBattery(desktop.powerSupplies()));
    EXPECT_FALSE(desktop.hybridCores());
    EXPECT_FALSE(desktop.gpuBusy());
    EXPECT_EQ(desktop.modelName(), QStringLiteral("AMD Ryzen 7 5800X 8-Core Processor"));
    EXPECT_FALSE(desktop.cpuTicks());
    EXPECT_FALSE(desktop.memoryUse());
    EXPECT_EQ(desktop.memoryPressure(), MemoryPressure::Normal);

    SystemFiles zram(fixture("zram"));
    const auto compressed = zram.memoryUse();
    ASSERT_TRUE(compressed);
    // One figure is in kB and two are already in bytes, so only the first is multiplied: 1024000 +
    // 12582912 + 65536 = 13672448.
    EXPECT_EQ(compressed->compressed, 1000ull * 1024 + 12582912 + 65536);
    EXPECT_EQ(compressed->swapUsed, 1000000ull * 1024);
}

TEST(SystemFiles, ThisMachine)
{
    // Without a root argument the files of the running system are read, which requires a Linux
    // machine with /proc mounted.
    SystemFiles files;
    const auto ticks = files.cpuTicks();
    ASSERT_TRUE(ticks);
    EXPECT_GE(ticks->cores.size(), 1);
    const auto memory = files.memoryUse();
    ASSERT_TRUE(memory);
    EXPECT_GT(memory->total, memory->used);
    EXPECT_TRUE(files.network());
    EXPECT_TRUE(files.uptimeSeconds());
    const auto disk = files.disk();
    ASSERT_TRUE(disk);
    EXPECT_GT(disk->total, 0);
    const QList<ProcessStat> processes = files.processes();
    // The test's own process is the one entry sure to exist while the list is read.
    EXPECT_TRUE(std::any_of(processes.begin(), processes.end(),
                            [](const ProcessStat &p) { return p.pid == int(QCoreApplication::applicationPid()); }));
    EXPECT_GT(SystemFiles::nanosecondsPerTick(), 0);
}

TEST(SystemFiles, DiskFiguresThatOverflowAreNone)
{
    // The arguments are a block count, the free blocks and the block size: 1000 * 4096 = 4096000
    // bytes in total and 250 * 4096 = 1024000 free. In the last case 2^52 blocks of 4096 bytes
    // make 2^64, which unsigned arithmetic would wrap to 0.
    EXPECT_EQ(SystemFiles::diskUsage(1000, 250, 4096), (DiskUsage{4096000, 1024000}));
    EXPECT_FALSE(SystemFiles::diskUsage(~0ull, 1, 4096));
    EXPECT_FALSE(SystemFiles::diskUsage(quint64(1) << 52, 1, 4096)); // past a signed 64-bit count
}

TEST(SystemFiles, MissingAndOversizedFiles)
{
    QTemporaryDir root;
    SystemFiles files(root.path());
    // The root exists but holds no proc directory yet, so this is the case of a missing file.
    EXPECT_FALSE(files.read("proc/stat"));
    QDir(root.path()).mkpath(QStringLiteral("proc"));
    QFile big(root.filePath(QStringLiteral("proc/stat")));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    const QByteArray line = "cpu 1 2 3 4\n";
    // 786432 lines of 12 bytes make exactly 9 MiB. The file exists and can be opened, so read()
    // refuses it for its size alone.
    for (int i = 0; i < 9 * 1024 * 1024 / line.size(); ++i)
        big.write(line);
    big.close();
    EXPECT_FALSE(files.read("proc/stat"));
    EXPECT_FALSE(files.cpuTicks());
    EXPECT_TRUE(files.processes().isEmpty());
}
