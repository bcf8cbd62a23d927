#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>

// The UI thread's pulse while it lives: the longest time between two ticks of a 10 ms timer,
// that is, the longest the thread was held.
class UiPulse
{
public:
    UiPulse()
    {
        m_clock.start();
        QObject::connect(&m_tick, &QTimer::timeout, [this] { beat(); });
        m_tick.start(10);
    }
    qint64 longestGap()
    {
        beat();
        return m_longest;
    }

private:
    void beat()
    {
        const qint64 now = m_clock.elapsed();
        m_longest = std::max(m_longest, now - m_last);
        m_last = now;
    }

    QElapsedTimer m_clock;
    QTimer m_tick;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};
