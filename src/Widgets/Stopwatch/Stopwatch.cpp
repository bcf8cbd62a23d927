#include "Widgets/Stopwatch/Stopwatch.h"

#include <QJSEngine>

#include <cmath>

#include "Platform/Rounding.h"

namespace {

// Far beyond any stopwatch run, and safe to convert to an integer.
constexpr double kLongest = 1e12;

} // namespace

Stopwatch &Stopwatch::shared()
{
    static Stopwatch *watch = new Stopwatch(Now());
    return *watch;
}

Stopwatch *Stopwatch::create(QQmlEngine *, QJSEngine *)
{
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

void Stopwatch::reset()
{
    m_startedAt.reset();
    m_accumulated = 0;
    emit changed();
}

QString Stopwatch::text(double seconds)
{
    // A clock set back gives a negative time; it reads as nothing elapsed.
    const double t = std::isfinite(seconds) && seconds > 0 ? std::min(seconds, kLongest) : 0.0;
    const qint64 s = clampedToInteger(t, 0, qint64(kLongest));
    const qint64 d = clampedToInteger(t * 10, 0, qint64(kLongest) * 10);
    const QChar zero(QLatin1Char('0'));
    if (s < 3600)
        return QStringLiteral("%1:%2.%3").arg(s / 60).arg(s % 60, 2, 10, zero).arg(d % 10);
    return QStringLiteral("%1:%2:%3").arg(s / 3600).arg((s / 60) % 60, 2, 10, zero).arg(s % 60, 2, 10, zero);
}

QString Stopwatch::wholeSecondsText(double seconds)
{
    const QString full = text(seconds);
    const qsizetype dot = full.indexOf(QLatin1Char('.'));
    return dot < 0 ? full : full.left(dot);
}
