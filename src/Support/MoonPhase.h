#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

// The moon's phase from a fixed mean cycle: no location, no data source. Shared by the moon
// tile and the sun and moon tile, so both always name the same phase.
class MoonPhase
{
    Q_DECLARE_TR_FUNCTIONS(MoonPhase)

public:
    // A new moon: 2000-01-06 18:14:00 UTC.
    static constexpr double referenceNewMoon = 947182440;
    static constexpr double secondsPerDay = 86400;
    static constexpr double synodicMonthDays = 29.530588853;

    // Any number is taken modulo 1 (so -0.25 is 0.75); NaN and infinities give 0.
    explicit MoonPhase(double phase = 0);
    static MoonPhase at(const QDateTime &when);

    // 0 new moon, 0.25 first quarter, 0.5 full moon, 0.75 last quarter; always in [0, 1).
    double phase() const { return m_phase; }
    // The nearest of the eight named phases, 0 (new moon) to 7 (waning crescent).
    int index() const;
    // The symbol name of that phase ("moonphase.full.moon").
    QString symbol() const;
    // Its localized name ("Full Moon").
    QString name() const;
    // How much of the disc is lit, in whole percent.
    int litPercent() const;

private:
    double m_phase = 0;
};
