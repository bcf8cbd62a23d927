/*
 * Turns a moment into a fraction of the mean lunar cycle and that fraction into a name, a symbol
 * or a lit percentage. at() does the time arithmetic, the constructor wraps the result, and the
 * rest is computed from that one stored number.
 */
#include "Support/MoonPhase.h"

#include <cmath>
#include <numbers>

#include "Platform/Rounding.h"

namespace {

struct PhaseText
{
    const char *symbol;
    const char *name;
};

// index() is the subscript, so entry i must stay the phase centred on i / 8 of the cycle.
constexpr PhaseText phases[8] = {
    {"moonphase.new.moon", QT_TRANSLATE_NOOP("MoonPhase", "New Moon")},
    {"moonphase.waxing.crescent", QT_TRANSLATE_NOOP("MoonPhase", "Waxing Crescent")},
    {"moonphase.first.quarter", QT_TRANSLATE_NOOP("MoonPhase", "First Quarter")},
    {"moonphase.waxing.gibbous", QT_TRANSLATE_NOOP("MoonPhase", "Waxing Gibbous")},
    {"moonphase.full.moon", QT_TRANSLATE_NOOP("MoonPhase", "Full Moon")},
    {"moonphase.waning.gibbous", QT_TRANSLATE_NOOP("MoonPhase", "Waning Gibbous")},
    {"moonphase.last.quarter", QT_TRANSLATE_NOOP("MoonPhase", "Last Quarter")},
    {"moonphase.waning.crescent", QT_TRANSLATE_NOOP("MoonPhase", "Waning Crescent")},
};

} // namespace

MoonPhase::MoonPhase(double phase)
{
    if (!std::isfinite(phase))
        return;
    const double p = phase - std::floor(phase);
    // A tiny negative phase comes out as exactly 1 after the subtraction.
    m_phase = p < 1 ? p : 0;
}

MoonPhase MoonPhase::at(const QDateTime &when)
{
    const double t = double(when.toMSecsSinceEpoch()) / 1000;
    return MoonPhase((t - referenceNewMoon) / secondsPerDay / synodicMonthDays);
}

int MoonPhase::index() const
{
    // Rounding centres each name on its point. 0.95 * 8 = 7.6 rounds to 8, past the table, and the
    // modulo makes it 0, new moon again.
    return int(roundHalfAwayFromZero(m_phase * 8)) % 8;
}

QString MoonPhase::symbol() const
{
    return QString::fromLatin1(phases[index()].symbol);
}

QString MoonPhase::name() const
{
    return tr(phases[index()].name);
}

int MoonPhase::litPercent() const
{
    // At 0.25 the cosine is 0, which gives 50 percent; at 0.5 it is -1, which gives 100.
    const double lit = (1 - std::cos(2 * std::numbers::pi * m_phase)) / 2;
    return int(roundHalfAwayFromZero(lit * 100));
}
