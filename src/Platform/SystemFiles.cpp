#include "Platform/SystemFiles.h"

#include "Platform/ProcText.h"

#include <QFile>

#include <algorithm>
#include <limits>

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

// Big enough for /proc/cpuinfo of a large machine; a file larger than this is not the kernel's.
constexpr qsizetype kMaxFileSize = 8 * 1024 * 1024;

bool isNumber(const QByteArray &name)
{
    return !name.isEmpty() && std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

SystemFiles::SystemFiles(QString root)
    : m_root(std::move(root)), m_rootBytes(QFile::encodeName(m_root))
{
    if (!m_rootBytes.endsWith('/'))
        m_rootBytes.append('/');
    m_buffer.reserve(16 * 1024);
}

QByteArray SystemFiles::path(const QByteArray &relativePath) const
{
    return m_rootBytes + relativePath;
}

std::optional<QByteArrayView> SystemFiles::read(const QByteArray &relativePath)
{
    const int fd = ::open(path(relativePath).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    // Files under /proc and /sys report no size: read until the end.
    qsizetype used = 0;
    m_buffer.resize(m_buffer.capacity());
    bool ok = true;
    for (;;) {
        if (used == m_buffer.size()) {
            if (m_buffer.size() >= kMaxFileSize) {
                ok = false;
                break;
            }
            m_buffer.resize(std::max<qsizetype>(4096, m_buffer.size() * 2));
        }
        const ssize_t n = ::read(fd, m_buffer.data() + used, size_t(m_buffer.size() - used));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ok = false;
            break;
        }
        if (n == 0)
            break;
        used += n;
    }
    ::close(fd);
    if (!ok)
        return std::nullopt;
    return QByteArrayView(m_buffer.constData(), used);
}

QList<QByteArray> SystemFiles::entries(const QByteArray &relativeFolder) const
{
    QList<QByteArray> names;
    DIR *dir = ::opendir(path(relativeFolder).constData());
    if (!dir)
        return names;
    while (const dirent *e = ::readdir(dir)) {
        if (e->d_name[0] == '.')
            continue;
        names.append(QByteArray(e->d_name));
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<CpuTicks> SystemFiles::cpuTicks()
{
    const auto text = read(QByteArrayLiteral("proc/stat"));
    return text ? ProcStat::parse(*text) : std::nullopt;
}

MemInfo SystemFiles::memInfo()
{
    const auto text = read(QByteArrayLiteral("proc/meminfo"));
    return text ? MemInfoText::parse(*text) : MemInfo();
}

QList<quint64> SystemFiles::zramUsed()
{
    QList<quint64> used;
    for (const QByteArray &name : entries(QByteArrayLiteral("sys/block"))) {
        if (!name.startsWith("zram"))
            continue;
        if (const auto text = read("sys/block/" + name + "/mm_stat"))
            if (const auto bytes = MemInfoText::parseZramUsed(*text))
                used.append(*bytes);
    }
    return used;
}

std::optional<MemoryUse> SystemFiles::memoryUse()
{
    const MemInfo info = memInfo();
    return MemInfoText::use(info, zramUsed());
}

MemoryPressure SystemFiles::memoryPressure()
{
    const auto text = read(QByteArrayLiteral("proc/pressure/memory"));
    return text ? MemInfoText::parsePressure(*text) : MemoryPressure::Normal;
}

std::optional<NetCounters> SystemFiles::network()
{
    const auto text = read(QByteArrayLiteral("proc/net/dev"));
    return text ? NetDev::parse(*text) : std::nullopt;
}

QList<PowerSupply> SystemFiles::powerSupplies(bool untilSystemBattery)
{
    QList<PowerSupply> supplies;
    for (const QByteArray &name : entries(QByteArrayLiteral("sys/class/power_supply"))) {
        const auto text = read("sys/class/power_supply/" + name + "/uevent");
        if (!text)
            continue;
        supplies.append({QString::fromUtf8(name), PowerSupplies::parseUevent(*text)});
        if (untilSystemBattery && PowerSupplies::systemBattery({supplies.last()}))
            break;
    }
    return supplies;
}

std::optional<double> SystemFiles::gpuBusy()
{
    QList<std::pair<quint64, QByteArray>> cards;
    for (const QByteArray &name : entries(QByteArrayLiteral("sys/class/drm"))) {
        // card0, card1, ...; not their connectors (card0-DP-1).
        if (!name.startsWith("card") || !isNumber(name.sliced(4)) || name.size() > 12)
            continue;
        cards.append({name.sliced(4).toULongLong(), name});
    }
    std::sort(cards.begin(), cards.end());
    std::optional<double> busy;
    for (const auto &card : cards) {
        if (const auto text = read("sys/class/drm/" + card.second + "/device/gpu_busy_percent"))
            if (const auto value = CpuInfo::parseBusyPercent(*text))
                busy = value;
    }
    return busy;
}

QString SystemFiles::modelName()
{
    const auto text = read(QByteArrayLiteral("proc/cpuinfo"));
    return text ? CpuInfo::parseModelName(*text) : QString();
}

std::optional<std::pair<int, int>> SystemFiles::hybridCores()
{
    auto physical = [this](const QByteArray &kind) -> std::optional<int> {
        const auto text = read("sys/devices/" + kind + "/cpus");
        if (!text)
            return std::nullopt;
        const auto cpus = CpuInfo::parseCpuList(*text);
        if (!cpus || cpus->isEmpty())
            return std::nullopt;
        // Logical CPUs that share a core (hyper-threads) count once.
        QList<std::pair<quint64, quint64>> cores;
        for (int cpu : *cpus) {
            const QByteArray base = "sys/devices/system/cpu/cpu" + QByteArray::number(cpu) + "/topology/";
            std::optional<quint64> core, package;
            if (const auto t = read(base + "core_id"))
                core = ProcText::toUnsigned(ProcText::trimmed(*t));
            if (const auto t = read(base + "physical_package_id"))
                package = ProcText::toUnsigned(ProcText::trimmed(*t));
            if (!core)
                cores.append({~quint64(0), quint64(cpu)}); // no topology: the CPU is its own core
            else
                cores.append({package.value_or(0), *core});
        }
        std::sort(cores.begin(), cores.end());
        return int(std::unique(cores.begin(), cores.end()) - cores.begin());
    };
    const auto p = physical(QByteArrayLiteral("cpu_core"));
    const auto e = physical(QByteArrayLiteral("cpu_atom"));
    if (!p || !e)
        return std::nullopt;
    return std::pair{*p, *e};
}

std::optional<double> SystemFiles::uptimeSeconds()
{
    const auto text = read(QByteArrayLiteral("proc/uptime"));
    return text ? CpuInfo::parseUptime(*text) : std::nullopt;
}

std::optional<DiskUsage> SystemFiles::diskAt(const QByteArray &path)
{
    struct statvfs s{};
    if (::statvfs(path.constData(), &s) != 0)
        return std::nullopt;
    return diskUsage(s.f_blocks, s.f_bavail, s.f_frsize);
}

std::optional<DiskUsage> SystemFiles::diskUsage(quint64 blocks, quint64 availableBlocks, quint64 fragmentSize)
{
    const auto total = ProcText::multiplied(blocks, fragmentSize);
    const auto available = ProcText::multiplied(availableBlocks, fragmentSize);
    constexpr quint64 limit = quint64(std::numeric_limits<qint64>::max());
    if (!total || !available || *total > limit || *available > limit)
        return std::nullopt;
    return DiskUsage{qint64(*total), qint64(*available)};
}

QList<ProcessStat> SystemFiles::processes()
{
    QList<ProcessStat> list;
    DIR *dir = ::opendir(path(QByteArrayLiteral("proc")).constData());
    if (!dir)
        return list;
    QByteArray file;
    while (const dirent *e = ::readdir(dir)) {
        const QByteArray name(e->d_name);
        if (!isNumber(name))
            continue;
        file = "proc/" + name + "/stat";
        if (const auto text = read(file))
            if (auto stat = ProcPidStat::parse(*text))
                list.append(std::move(*stat));
    }
    ::closedir(dir);
    // The kernel lists by pid; a recorded tree may not.
    std::sort(list.begin(), list.end(), [](const ProcessStat &a, const ProcessStat &b) { return a.pid < b.pid; });
    return list;
}

std::array<double, 3> SystemFiles::loadAverage()
{
    std::array<double, 3> load{0, 0, 0};
    if (::getloadavg(load.data(), 3) != 3)
        load = {0, 0, 0};
    return load;
}

double SystemFiles::nanosecondsPerTick()
{
    const long ticks = ::sysconf(_SC_CLK_TCK);
    return ticks > 0 ? 1e9 / double(ticks) : 1e7;
}

quint64 SystemFiles::pageSize()
{
    const long size = ::sysconf(_SC_PAGESIZE);
    return size > 0 ? quint64(size) : 4096;
}
