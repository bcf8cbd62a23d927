/*
 * Measures time without ticking: it keeps the seconds of finished stretches and the start of the
 * running one, if any, and adds them when asked.
 */
#include "Widgets/Stopwatch/Stopwatch.h"

#include <QJSEngine>

Stopwatch &Stopwatch::shared()
{
    static Stopwatch *watch = new Stopwatch(Now());
    return *watch;
}

Stopwatch *Stopwatch::create(QQmlEngine *, QJSEngine *)
{
    // Without this the QML engine could delete the instance that C++ code shares.
    QJSEngine::setObjectOwnership(&shared(), QJSEngine::CppOwnership);
    return &shared();
}

Stopwatch::Stopwatch(Now now, QObject *parent)
    : QObject(parent), m_now(now ? std::move(now) : Now([] { return QDateTime::currentDateTime(); }))
{
}

double Stopwatch::elapsed(const QDateTime &at) const
{
    if (!m_startedAt)
        return m_accumulated;
    // With 12.5 s accumulated and a start 1500 ms before the given time, this gives 14.0.
    return m_accumulated + m_startedAt->msecsTo(at) / 1000.0;
}

void Stopwatch::toggle()
{
    const QDateTime now = m_now();
    if (!m_startedAt) {
        m_startedAt = now;
    } else {
        m_accumulated += m_startedAt->msecsTo(now) / 1000.0;
        m_startedAt.reset();
    }
    emit changed();
}

// Also stops a running watch.
void Stopwatch::reset()
{
    m_startedAt.reset();
    m_accumulated = 0;
    emit changed();
}
