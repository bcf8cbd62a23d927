/*
 * Runs a countdown with two states: while m_endDate is set, the time left is worked out from the
 * clock; otherwise m_pausedRemaining holds it in seconds. toggle() moves between the two, and
 * reset() and finish() both lead to the stopped one. Each updates the fields before emitting
 * changed(), so listeners read the new state.
 */
#include "Widgets/FocusTimer/FocusTimer.h"

#include <QJSEngine>

#include <algorithm>
#include <cmath>

#include "Platform/FocusHook.h"
#include "Platform/SoundPlayer.h"
#include "Platform/Rounding.h"
#include "Widgets/FocusTimer/FocusTimerPrefs.h"

FocusTimer &FocusTimer::shared()
{
    static FocusTimer *timer = new FocusTimer(Now());
    return *timer;
}

FocusTimer *FocusTimer::create(QQmlEngine *, QJSEngine *)
{
    // Without this the QML engine could take ownership and delete an object that C++ callers still
    // use.
    QJSEngine::setObjectOwnership(&shared(), QJSEngine::CppOwnership);
    return &shared();
}

FocusTimer::FocusTimer(Now now, FocusHook *hook, SoundPlayer *sound, QObject *parent)
    : QObject(parent), m_now(now ? std::move(now) : Now([] { return QDateTime::currentDateTime(); })),
      m_hook(hook), m_sound(sound)
{
    m_pausedRemaining = fullLength();
    m_finishTimer.setSingleShot(true);
    m_finishTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_finishTimer, &QTimer::timeout, this, &FocusTimer::finish);
}

double FocusTimer::fullLength() const
{
    // Assignments are held to 1...600 by the store; a stored file could still hold anything.
    return std::clamp(FocusTimerPrefs::shared().focusMinutes(), minMinutes, maxMinutes) * 60.0;
}

double FocusTimer::remaining(const QDateTime &at) const
{
    // Held at zero because the clock can pass the end time before the finish timer's event is
    // handled.
    if (m_endDate)
        return std::max(at.msecsTo(*m_endDate) / 1000.0, 0.0);
    return m_pausedRemaining;
}

void FocusTimer::toggle()
{
    const QDateTime now = m_now();
    if (m_endDate) {
        m_pausedRemaining = std::max(now.msecsTo(*m_endDate) / 1000.0, 0.0);
        m_endDate.reset();
        m_finishTimer.stop();
        emit changed();
        setFocusMode(false);
        return;
    }
    // A finished run leaves zero here, so the next start is a whole run; a paused one goes on from
    // what was left.
    if (m_pausedRemaining <= 0)
        m_pausedRemaining = fullLength();
    // The end time and the finish timer share this one rounded number, so they agree: 1500 s gives
    // 1500000 ms for both.
    const qint64 ms = roundedToInteger(m_pausedRemaining * 1000).value_or(0);
    m_endDate = now.addMSecs(ms);
    m_finishTimer.start(std::chrono::milliseconds(ms));
    emit changed();
    setFocusMode(true);
}

void FocusTimer::reset()
{
    // A paused timer already ran the off hook in toggle(), so only a running one runs it here.
    if (m_endDate)
        setFocusMode(false);
    m_finishTimer.stop();
    m_endDate.reset();
    m_pausedRemaining = fullLength();
    emit changed();
}

void FocusTimer::startWithMinutes(int minutes)
{
    FocusTimerPrefs::shared().setFocusMinutes(std::clamp(minutes, minMinutes, maxMinutes));
    // Resetting first matters: toggle() alone would pause a run in progress. After the reset it
    // starts one of the new length.
    reset();
    toggle();
}

void FocusTimer::chooseLength(int minutes)
{
    FocusTimerPrefs::shared().setFocusMinutes(minutes);
    reset();
}

void FocusTimer::finish()
{
    m_finishTimer.stop();
    m_endDate.reset();
    m_pausedRemaining = 0;
    emit changed();
    setFocusMode(false);
    (m_sound ? *m_sound : SoundPlayer::shared()).play(QString::fromLatin1(finishSound));
}

void FocusTimer::setFocusMode(bool on)
{
    const FocusTimerPrefs &prefs = FocusTimerPrefs::shared();
    if (!prefs.focusModeEnabled())
        return;
    const QString name = on ? prefs.focusOnShortcut() : prefs.focusOffShortcut();
    (m_hook ? *m_hook : FocusHook::shared()).run(name);
}

QString FocusTimer::timeText(double seconds)
{
    // Far beyond any run, so a broken time can't reach the integer conversion.
    constexpr qint64 maxTextSeconds = qint64(1) << 40;
    // Rounded first, so 3599.6 s reads 1:00:00 and not 60:00.
    const qint64 s = roundedToInteger(std::clamp(seconds, 0.0, double(maxTextSeconds))).value_or(0);
    const QChar zero(QLatin1Char('0'));
    // 3909 s gives 1 hour, 65 % 60 = 5 minutes and 9 seconds, so 1:05:09.
    if (s >= 3600)
        return QStringLiteral("%1:%2:%3").arg(s / 3600).arg((s / 60) % 60, 2, 10, zero).arg(s % 60, 2, 10, zero);
    return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, zero);
}
