/*
 * Holds the moon phase for the ticker's current time, in UTC, and signals a change only when the
 * phase index or the lit percentage differs.
 */
#include "Widgets/MoonPhase/MoonPhaseModel.h"

MoonPhaseModel::MoonPhaseModel(QObject *parent)
    : MoonPhaseModel(&ClockTicker::shared(), parent)
{
}

MoonPhaseModel::MoonPhaseModel(ClockTicker *ticker, QObject *parent)
    : MinuteTickedModel(ticker, QTimeZone::utc(), parent)
{
    // Started here because the virtual refresh() cannot reach this class while the base is still
    // being constructed.
    startTicking();
}

QString MoonPhaseModel::litText() const
{
    //: %1 is a percentage, without the % sign.
    return tr("%1% lit").arg(m_phase.litPercent());
}

void MoonPhaseModel::refresh()
{
    const MoonPhase phase = MoonPhase::at(now());
    const bool same = phase.index() == m_phase.index() && phase.litPercent() == m_phase.litPercent();
    m_phase = phase;
    if (!same)
        emit changed();
}
