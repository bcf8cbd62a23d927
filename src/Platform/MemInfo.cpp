/*
 * Turns the text of kernel memory files into byte counts, and those into the figures and the
 * pressure level to show. parse() and parseZramUsed() read the raw numbers, use() combines them
 * into a MemoryUse, and fraction() gives its share of the total. Pressure takes a separate path,
 * from parsePressure() to pressureKey(). Nothing here opens a file or keeps state; callers pass in
 * the text.
 */
#include "Platform/MemInfo.h"

#include "Platform/ProcText.h"

using namespace ProcText;

std::optional<double> MemoryUse::fraction() const
{
    if (total == 0)
        return std::nullopt;
    return std::min(1.0, double(used) / double(total));
}

namespace MemInfoText {

MemInfo parse(QByteArrayView text)
{
    struct Key
    {
        const char *name;
        std::optional<quint64> MemInfo::*field;
    };
    // Pairs a line's name with the member it fills, so another figure needs only a member and a
    // row here.
    static constexpr Key keys[] = {
        {"MemTotal", &MemInfo::total},         {"MemAvailable", &MemInfo::available},
        {"Unevictable", &MemInfo::unevictable}, {"SUnreclaim", &MemInfo::slabUnreclaimable},
        {"KernelStack", &MemInfo::kernelStack}, {"PageTables", &MemInfo::pageTables},
        {"Zswap", &MemInfo::zswap},             {"SwapTotal", &MemInfo::swapTotal},
        {"SwapFree", &MemInfo::swapFree},
    };
    MemInfo info;
    Lines lines(text);
    QByteArrayView line;
    while (lines.next(line)) {
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArrayView name = line.first(colon);
        for (const Key &key : keys) {
            if (name != QByteArrayView(key.name))
                continue;
            Words words(line.sliced(colon + 1));
            QByteArrayView number, unit, extra;
            // The line must be exactly a number and "kB". "MemTotal: 16384 kB" gives 16384 * 1024
            // = 16777216 bytes; a missing unit or an extra word leaves the member as it was.
            if (!words.next(number) || !words.next(unit) || unit != "kB" || words.next(extra))
                break;
            if (const auto kb = toUnsigned(number))
                info.*key.field = multiplied(*kb, 1024);
            break;
        }
    }
    return info;
}

std::optional<quint64> parseZramUsed(QByteArrayView mmStat)
{
    Words words(mmStat);
    QByteArrayView word;
    // Each round overwrites word, so the third one remains: "4096 1200 8192 0" yields 8192.
    for (int i = 0; i < 3; ++i) {
        if (!words.next(word))
            return std::nullopt;
    }
    return toUnsigned(trimmed(word));
}

std::optional<MemoryUse> use(const MemInfo &info, const QList<quint64> &zramUsed)
{
    if (!info.total || !info.available)
        return std::nullopt;
    MemoryUse use;
    use.total = *info.total;
    // The figures are unsigned, so an available figure above the total has to give 0 here instead
    // of wrapping to a huge number.
    use.used = *info.total >= *info.available ? *info.total - *info.available : 0;
    for (const auto &part : {info.unevictable, info.slabUnreclaimable, info.kernelStack, info.pageTables})
        use.wired = addCapped(use.wired, part.value_or(0));
    use.compressed = info.zswap.value_or(0);
    for (quint64 z : zramUsed)
        use.compressed = addCapped(use.compressed, z);
    const quint64 swapTotal = info.swapTotal.value_or(0);
    // Without a SwapFree line all swap counts as free, so swapUsed becomes 0 and not the whole
    // swap size.
    const quint64 swapFree = info.swapFree.value_or(swapTotal);
    use.swapUsed = swapTotal >= swapFree ? swapTotal - swapFree : 0;
    return use;
}

MemoryPressure parsePressure(QByteArrayView text)
{
    std::optional<double> some, full;
    Lines lines(text);
    QByteArrayView line;
    while (lines.next(line)) {
        Words words(line);
        QByteArrayView kind, word;
        if (!words.next(kind) || (kind != "some" && kind != "full"))
            continue;
        while (words.next(word)) {
            if (!word.startsWith("avg10="))
                continue;
            // Skips the six characters of "avg10=".
            const auto value = toDouble(word.sliced(6));
            (kind == "some" ? some : full) = value;
        }
    }
    // The graver level is tested first: "some" at 40 with "full" at 12 is Critical, while "some"
    // at 40 with "full" at 3 is Warning.
    if (full && *full >= 10)
        return MemoryPressure::Critical;
    if (some && *some >= 10)
        return MemoryPressure::Warning;
    return MemoryPressure::Normal;
}

QString pressureKey(MemoryPressure level)
{
    switch (level) {
    case MemoryPressure::Critical: return QStringLiteral("Critical");
    case MemoryPressure::Warning: return QStringLiteral("Warning");
    case MemoryPressure::Normal: break;
    }
    return QStringLiteral("Normal");
}

} // namespace MemInfoText
