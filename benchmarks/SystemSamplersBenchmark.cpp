// What one tick of the system and network samplers costs: read, parse and publish, on this
// machine's own files and on a recorded laptop; and each /proc and /sys reader alone. The budget is 0.1 ms of CPU per system tick and
// 0.05 ms per network tick.
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "Platform/CpuInfo.h"
#include "Platform/PowerSupply.h"
#include "Platform/ProcPidStat.h"
#include "Platform/SystemFiles.h"
#include "Platform/UserDefaults.h"
#include "Preferences.h"
#include "Widgets/System/NetworkMonitor.h"
#include "Widgets/System/SystemDetailSampler.h"
#include "Widgets/System/SystemMonitor.h"

namespace {

const QString recordedLaptop = QStringLiteral(TAMSEL_SOURCE_DIR "/tests/Platform/fixtures/laptop");

QString rootOf(const benchmark::State &state)
{
    return state.range(0) == 0 ? QStringLiteral("/") : recordedLaptop;
}

void SystemTick(benchmark::State &state)
{
    SystemMonitor monitor(std::make_unique<SystemFiles>(rootOf(state)), nullptr);
    for (auto _ : state)
        monitor.sample();
    state.SetLabel(state.range(0) == 0 ? "live" : "recorded");
}
BENCHMARK(SystemTick)->Arg(0)->Arg(1);

void NetworkTick(benchmark::State &state)
{
    Preferences prefs(UserDefaults::standard());
    prefs.setEnabledWidgets({WidgetKind::network});
    qint64 now = 0;
    NetworkMonitor monitor(std::make_unique<SystemFiles>(QStringLiteral("/")), &prefs, [&] { return now += 2000; });
    monitor.start();
    for (auto _ : state)
        monitor.sample();
    state.SetLabel("live");
}
BENCHMARK(NetworkTick);

// The readers alone, on text already in memory.
void ParseProcStat(benchmark::State &state)
{
    SystemFiles files;
    const QByteArray text = files.read("proc/stat")->toByteArray();
    for (auto _ : state)
        benchmark::DoNotOptimize(ProcStat::parse(text));
}
BENCHMARK(ParseProcStat);

void ParseMemInfo(benchmark::State &state)
{
    SystemFiles files;
    const QByteArray text = files.read("proc/meminfo")->toByteArray();
    for (auto _ : state)
        benchmark::DoNotOptimize(MemInfoText::parse(text));
}
BENCHMARK(ParseMemInfo);

void ParseNetDev(benchmark::State &state)
{
    SystemFiles files;
    const QByteArray text = files.read("proc/net/dev")->toByteArray();
    for (auto _ : state)
        benchmark::DoNotOptimize(NetDev::parse(text));
}
BENCHMARK(ParseNetDev);

QByteArray recorded(const char *path)
{
    QFile file(recordedLaptop + QLatin1Char('/') + QLatin1String(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The /sys readers, on a recorded laptop's files: a battery's uevent and its figures, a hybrid
// CPU's core list, a graphics card's busy percent.
void ParsePowerSupply(benchmark::State &state)
{
    const QByteArray text = recorded("sys/class/power_supply/BAT0/uevent");
    for (auto _ : state) {
        const PowerSupply battery{QStringLiteral("BAT0"), PowerSupplies::parseUevent(text)};
        benchmark::DoNotOptimize(PowerSupplies::level(battery));
        benchmark::DoNotOptimize(PowerSupplies::isCharging(battery));
    }
}
BENCHMARK(ParsePowerSupply);

void ParseCpuSysFiles(benchmark::State &state)
{
    const QByteArray cpus = recorded("sys/devices/cpu_core/cpus");
    const QByteArray busy = recorded("sys/class/drm/card0/device/gpu_busy_percent");
    for (auto _ : state) {
        benchmark::DoNotOptimize(CpuInfo::parseCpuList(cpus));
        benchmark::DoNotOptimize(CpuInfo::parseBusyPercent(busy));
    }
}
BENCHMARK(ParseCpuSysFiles);

// One process's /proc/<pid>/stat, read for every process on each detail-panel sample.
void ParseProcPidStat(benchmark::State &state)
{
    const QByteArray text = SystemFiles().read("proc/self/stat")->toByteArray();
    for (auto _ : state)
        benchmark::DoNotOptimize(ProcPidStat::parse(text));
}
BENCHMARK(ParseProcPidStat);

// One detail-panel sample on the worker: every process and the rest.
void DetailSample(benchmark::State &state)
{
    SystemDetailSampler sampler;
    for (auto _ : state)
        benchmark::DoNotOptimize(sampler.sample(false));
    state.counters["processes"] = double(SystemFiles().processes().size());
}
BENCHMARK(DetailSample)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
