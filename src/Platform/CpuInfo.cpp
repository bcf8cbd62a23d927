/*
 * Turns short kernel texts into values without touching the files themselves: callers pass in the
 * bytes. The readers are independent, share no state and lean on ProcText for lines, words and
 * numbers. Input that does not fit gives an empty string from the model name reader and nullopt
 * from the other three.
 */
#include "Platform/CpuInfo.h"

#include "Platform/ProcText.h"

using namespace ProcText;

namespace CpuInfo {

namespace {
// The kernel's own upper bound (CONFIG_NR_CPUS) keeps a hostile list from filling memory.
constexpr quint64 kMaxCpus = 8192;
} // namespace

QString parseModelName(QByteArrayView text)
{
    Lines lines(text);
    QByteArrayView line;
    while (lines.next(line)) {
        const qsizetype colon = line.indexOf(':');
        // The first colon splits key from value, so a name with a colon in it stays whole.
        if (colon < 0 || trimmed(line.first(colon)) != "model name")
            continue;
        const QByteArrayView name = trimmed(line.sliced(colon + 1));
        return QString::fromUtf8(name.first(std::min<qsizetype>(name.size(), 256)));
    }
    return {};
}

std::optional<QList<int>> parseCpuList(QByteArrayView text)
{
    text = trimmed(text);
    QList<int> cpus;
    if (text.isEmpty())
        return cpus;
    qsizetype start = 0;
    while (start <= text.size()) {
        qsizetype comma = text.indexOf(',', start);
        if (comma < 0)
            comma = text.size();
        const QByteArrayView part = text.sliced(start, comma - start);
        const qsizetype dash = part.indexOf('-');
        const auto first = toUnsigned(dash < 0 ? part : part.first(dash));
        const auto last = dash < 0 ? first : toUnsigned(part.sliced(dash + 1));
        // The bound on the last number is checked before the sum, so the span cannot overflow and
        // each CPU fits an int. Repeats count towards the total: 0-8191,0 would make 8193 and is
        // refused.
        if (!first || !last || *last < *first || *last >= kMaxCpus
            || quint64(cpus.size()) + (*last - *first + 1) > kMaxCpus)
            return std::nullopt;
        for (quint64 cpu = *first; cpu <= *last; ++cpu)
            cpus.append(int(cpu));
        start = comma + 1;
    }
    return cpus;
}

std::optional<double> parseBusyPercent(QByteArrayView text)
{
    const auto value = toUnsigned(trimmed(text));
    if (!value || *value > 100)
        return std::nullopt;
    return double(*value) / 100.0;
}

std::optional<double> parseUptime(QByteArrayView text)
{
    Words words(text);
    QByteArrayView first;
    if (!words.next(first))
        return std::nullopt;
    const auto seconds = toDouble(first);
    if (!seconds || *seconds < 0)
        return std::nullopt;
    return seconds;
}

} // namespace CpuInfo
