#pragma once

#include <QDateTime>
#include <QObject>
#include <QTimer>

#include <functional>

// The one ticking source of every clock and date tile: a second tick and a minute tick, each
// aligned to the wall clock's boundary and running only while some tile listens to it. When the
// wall clock is set or the machine wakes, both tick at once rather than at their old moment.
class ClockTicker : public QObject
{
    Q_OBJECT
public:
    enum class Period { Second, Minute };
    using Now = std::function<QDateTime()>;

    explicit ClockTicker(Now now = {}, QObject *parent = nullptr);

    static ClockTicker &shared();

    void subscribe(Period period);
    void unsubscribe(Period period);
    int subscribers(Period period) const;
    bool isRunning(Period period) const;

    QDateTime now() const;
    // The wall clock moved other than by running: every listened channel ticks now and aligns
    // again from the new time.
    void wallClockMoved();
    // How long from `at` until just after the next boundary of the period.
    static int msecsToNextBoundary(Period period, const QDateTime &at);

signals:
    void secondTick(const QDateTime &now);
    void minuteTick(const QDateTime &now);

private:
    struct Channel
    {
        QTimer timer;
        int count = 0;
    };
    Channel &channel(Period period) { return period == Period::Second ? m_second : m_minute; }
    const Channel &channel(Period period) const
    {
        return period == Period::Second ? m_second : m_minute;
    }
    void arm(Period period);
    void fire(Period period);

    Now m_now;
    Channel m_second;
    Channel m_minute;
};

// Keeps one subscription for as long as it lives.
class ClockSubscription
{
public:
    ClockSubscription() = default;
    ClockSubscription(ClockTicker *ticker, ClockTicker::Period period);
    ~ClockSubscription();
    ClockSubscription(ClockSubscription &&other) noexcept;
    ClockSubscription &operator=(ClockSubscription &&other) noexcept;
    ClockSubscription(const ClockSubscription &) = delete;
    ClockSubscription &operator=(const ClockSubscription &) = delete;

    bool isActive() const { return m_ticker != nullptr; }

private:
    void release();
    ClockTicker *m_ticker = nullptr;
    ClockTicker::Period m_period = ClockTicker::Period::Second;
};
