/*
 * Keeps the latest moment from a shared minute ticker and has the derived class recompute from it,
 * first through startTicking() and then on each tick.
 */
#include "Support/MinuteTickedModel.h"

MinuteTickedModel::MinuteTickedModel(ClockTicker *ticker, const QTimeZone &zone, QObject *parent)
    : QObject(parent), m_ticker(ticker), m_zone(zone), m_subscription(ticker, ClockTicker::Period::Minute),
      m_now(ticker ? ticker->now() : QDateTime::currentDateTime())
{
    if (m_ticker)
        connect(m_ticker, &ClockTicker::minuteTick, this, &MinuteTickedModel::update);
}

void MinuteTickedModel::startTicking()
{
    // The base constructor could not do this, as the derived refresh() is not callable there yet.
    update(m_ticker ? m_ticker->now() : QDateTime::currentDateTime());
}

void MinuteTickedModel::update(const QDateTime &now)
{
    m_now = now;
    refresh();
}
