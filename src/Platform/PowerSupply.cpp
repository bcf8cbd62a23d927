/*
 * Turns the text of a uevent file into key and value pairs, picks the battery that powers the
 * computer, and derives its figures from those pairs. The numeric readers go through number(), so
 * a value that does not parse counts as absent and the next source is tried or no figure is given.
 */
#include "Platform/PowerSupply.h"

#include "Platform/ProcText.h"

#include <limits>

using namespace ProcText;

namespace PowerSupplies {

namespace {

std::optional<quint64> number(const PowerSupply &s, const char *key)
{
    return toUnsigned(trimmed(s.value(key)));
}

} // namespace

QHash<QByteArray, QByteArray> parseUevent(QByteArrayView text)
{
    QHash<QByteArray, QByteArray> values;
    Lines lines(text);
    QByteArrayView line;
    while (lines.next(line)) {
        if (!line.startsWith("POWER_SUPPLY_"))
            continue;
        // The prefix is 13 characters long with its last underscore: "POWER_SUPPLY_CAPACITY=85"
        // leaves "CAPACITY=85", with the equals sign at 8. A line without one (-1) or with an
        // empty key (0) is dropped below.
        line = line.sliced(13);
        const qsizetype eq = line.indexOf('=');
        if (eq <= 0)
            continue;
        const QByteArray key = line.first(eq).toByteArray();
        // The first of duplicate keys wins.
        if (!values.contains(key))
            values.insert(key, trimmed(line.sliced(eq + 1)).toByteArray());
    }
    return values;
}

const PowerSupply *systemBattery(const QList<PowerSupply> &supplies)
{
    for (const PowerSupply &s : supplies) {
        if (s.value("TYPE") != "Battery" || s.value("SCOPE") == "Device")
            continue;
        // A battery that has no PRESENT entry counts as present.
        if (s.values.contains("PRESENT") && s.value("PRESENT") == "0")
            continue;
        // Points into the caller's list, so it is good only while that list lives unchanged.
        return &s;
    }
    return nullptr;
}

std::optional<int> level(const PowerSupply &battery)
{
    if (const auto capacity = number(battery, "CAPACITY"); capacity && *capacity <= 100)
        return int(*capacity);
    for (const auto &[now, full] : {std::pair{"ENERGY_NOW", "ENERGY_FULL"}, std::pair{"CHARGE_NOW", "CHARGE_FULL"}}) {
        const auto n = number(battery, now);
        const auto f = number(battery, full);
        if (!n || !f || *f == 0)
            continue;
        if (*n >= *f)
            return 100;
        // Exact for any pair of 64-bit figures.
        __extension__ using Wide = unsigned __int128;
        // 45500000 of 60000000 gives 75, not 76. In 64 bits the product would overflow once the
        // charge passed about 1.8e17.
        return int(Wide(*n) * 100 / *f);
    }
    return std::nullopt;
}

bool isCharging(const PowerSupply &battery)
{
    return battery.value("STATUS") == "Charging";
}

std::optional<qint64> cycleCount(const PowerSupply &battery)
{
    const auto cycles = number(battery, "CYCLE_COUNT");
    if (!cycles || *cycles > quint64(std::numeric_limits<qint64>::max()))
        return std::nullopt;
    return qint64(*cycles);
}

std::optional<double> capacity(const PowerSupply &battery)
{
    for (const auto &[full, design] : {std::pair{"ENERGY_FULL", "ENERGY_FULL_DESIGN"},
                                       std::pair{"CHARGE_FULL", "CHARGE_FULL_DESIGN"}}) {
        const auto f = number(battery, full);
        const auto d = number(battery, design);
        // Only a missing full figure moves on to the CHARGE_ pair; ENERGY_FULL without a usable
        // design ends the search.
        if (!f)
            continue;
        // The design figure comes from the same family as the full one, never the other.
        if (!d || *d < 1)
            return std::nullopt;
        // 48 over 60 gives 0.8; 61 over 60, a battery holding more than its design, gives 1.
        return std::min(1.0, double(*f) / double(*d));
    }
    return std::nullopt;
}

} // namespace PowerSupplies
