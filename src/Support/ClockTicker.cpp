/*
 * Drives second and minute ticks from two single-shot timers, one per period, each with a count of
 * its subscribers. The first subscriber arms a timer, fire() re-arms it and then emits, and the
 * last one to leave stops it. ClockSubscription ties one count to an object's lifetime. Time is
 * read through m_now, which a caller can replace.
 */
#include "Support/ClockTicker.h"

#include "Platform/WallClockJumps.h"

namespace {
// Fire a little after the boundary, so a timer that runs a few milliseconds early still
// lands in the new second.
constexpr int kSlackMs = 15;
} // namespace

ClockTicker::ClockTicker(Now now, QObject *parent)
    : QObject(parent), m_now(now ? std::move(now) : Now([] { return QDateTime::currentDateTime(); }))
{
    for (Period p : {Period::Second, Period::Minute}) {
        QTimer &t = channel(p).timer;
        t.setSingleShot(true);
        t.setTimerType(Qt::PreciseTimer);
        connect(&t, &QTimer::timeout, this, [this, p] { fire(p); });
    }
}

ClockTicker &ClockTicker::shared()
{
    // Never deleted, so subscriptions released while the process shuts down still find a live
    // ticker.
    static ClockTicker *ticker = [] {
        auto *t = new ClockTicker;
        auto *jumps = new WallClockJumps(t);
        connect(jumps, &WallClockJumps::jumped, t, &ClockTicker::wallClockMoved);
        return t;
    }();
    return *ticker;
}

void ClockTicker::wallClockMoved()
{
    for (Period p : {Period::Second, Period::Minute}) {
        // Checked for each period in turn, since a slot run by the first tick may drop the other
        // period's last subscription.
        if (channel(p).count > 0)
            fire(p);
    }
}

QDateTime ClockTicker::now() const
{
    return m_now();
}

int ClockTicker::msecsToNextBoundary(Period period, const QDateTime &at)
{
    const qint64 step = period == Period::Second ? 1000 : 60000;
    const qint64 ms = at.toMSecsSinceEpoch();
    // The second modulo keeps the remainder non-negative for times before 1970. At 250 ms into a
    // second the wait is 1000 - 250 + 15 = 765 ms; exactly on a boundary it is a full step plus
    // the slack.
    const qint64 into = ((ms % step) + step) % step;
    return int(step - into + kSlackMs);
}

void ClockTicker::subscribe(Period period)
{
    Channel &c = channel(period);
    if (c.count++ == 0)
        arm(period);
}

void ClockTicker::unsubscribe(Period period)
{
    Channel &c = channel(period);
    // Surplus calls are ignored, so the count cannot go below zero.
    if (c.count == 0)
        return;
    if (--c.count == 0)
        c.timer.stop();
}

int ClockTicker::subscribers(Period period) const
{
    return channel(period).count;
}

bool ClockTicker::isRunning(Period period) const
{
    return channel(period).timer.isActive();
}

void ClockTicker::arm(Period period)
{
    channel(period).timer.start(msecsToNextBoundary(period, now()));
}

void ClockTicker::fire(Period period)
{
    // Re-arming comes before the signal, so a slot that removes the last subscriber stops the new
    // timer for good. The other order would start it again with nobody listening.
    if (channel(period).count == 0)
        return;
    const QDateTime at = now();
    // Re-aligned on every tick, so drift and wall-clock jumps correct themselves.
    arm(period);
    if (period == Period::Second)
        emit secondTick(at);
    else
        emit minuteTick(at);
}

// Holds a plain pointer, so the ticker must outlive the subscription; a null ticker gives an
// inactive one.
ClockSubscription::ClockSubscription(ClockTicker *ticker, ClockTicker::Period period)
    : m_ticker(ticker), m_period(period)
{
    if (m_ticker)
        m_ticker->subscribe(m_period);
}

ClockSubscription::~ClockSubscription()
{
    release();
}

// Takes over the existing count without subscribing again; clearing the source keeps its
// destructor from giving that count back.
ClockSubscription::ClockSubscription(ClockSubscription &&other) noexcept
    : m_ticker(std::exchange(other.m_ticker, nullptr)), m_period(other.m_period)
{
}

ClockSubscription &ClockSubscription::operator=(ClockSubscription &&other) noexcept
{
    // Without this check a self-move would release the subscription it is meant to keep.
    if (this != &other) {
        release();
        m_ticker = std::exchange(other.m_ticker, nullptr);
        m_period = other.m_period;
    }
    return *this;
}

void ClockSubscription::release()
{
    if (m_ticker)
        m_ticker->unsubscribe(m_period);
    m_ticker = nullptr;
}
