/*
 * Turns the shared timer into what a tile draws: text, ring, menu and presets. The timer's signal
 * and the second tick both end in update(), which works out text and ring from the time it is
 * given, while follow() decides whether ticks arrive at all. User actions go to the timer and come
 * back through its signal, so they never set the display themselves.
 */
#include "Widgets/FocusTimer/FocusTimerModel.h"

#include <QLocale>

#include "Widgets/FocusTimer/FocusTimer.h"

FocusTimerModel::FocusTimerModel(QObject *parent)
    : FocusTimerModel(&FocusTimer::shared(), &ClockTicker::shared(), parent)
{
}

FocusTimerModel::FocusTimerModel(FocusTimer *timer, ClockTicker *ticker, QObject *parent)
    : QObject(parent), m_timer(timer), m_ticker(ticker)
{
    if (m_timer)
        connect(m_timer, &FocusTimer::changed, this, [this] {
            follow();
            update(m_timer->now());
        });
    // The timer may already be running when a tile is made, and no signal would then come to start
    // the ticks.
    follow();
    update(m_timer ? m_timer->now() : QDateTime::currentDateTime());
}

// Idle or paused, the time left stands still and every change comes with the timer's own
// signal: the second tick is held only while a run counts down.
void FocusTimerModel::follow()
{
    const bool run = m_ticker && running();
    // Already in the wanted state. Going on during a run would only drop the tick connection and
    // make it again at each change.
    if (run == m_subscription.isActive())
        return;
    disconnect(m_tickConnection);
    m_subscription = {};
    if (!run)
        return;
    m_subscription = ClockSubscription(m_ticker, ClockTicker::Period::Second);
    m_tickConnection = connect(m_ticker, &ClockTicker::secondTick, this, &FocusTimerModel::update);
}

bool FocusTimerModel::running() const
{
    return m_timer && m_timer->isRunning();
}

void FocusTimerModel::update(const QDateTime &now)
{
    // With the timer gone, the last text and ring stay as they were.
    if (!m_timer)
        return;
    const double left = m_timer->remaining(now);
    const double full = m_timer->fullLength();
    const QString text = FocusTimer::timeText(left);
    // With 600 s left of 1500 the ring is 1 - 0.4 = 0.6. The configured length can change during a
    // run: 600 s left against a new 300 gives -1, which is held to 0.
    const double ring = full > 0 ? std::clamp(1 - left / full, 0.0, 1.0) : 1.0;
    // The running flag can change while text and ring stay (a pause within the same second).
    m_timeText = text;
    m_ringValue = ring;
    emit changed();
}

QVariantList FocusTimerModel::menuItems() const
{
    QVariantList durations;
    for (int minutes : FocusTimer::menuPresets)
        durations.append(QVariantMap{{QStringLiteral("text"), tr("%n minutes", nullptr, minutes)},
                                     {QStringLiteral("id"), QString::number(minutes)}});
    durations.append(QVariantMap{{QStringLiteral("separator"), true}});
    durations.append(QVariantMap{{QStringLiteral("text"), tr("Custom…")}, {QStringLiteral("id"), QStringLiteral("custom")}});
    return {QVariantMap{{QStringLiteral("text"), tr("Reset")}, {QStringLiteral("id"), QStringLiteral("reset")}},
            QVariantMap{{QStringLiteral("text"), tr("Duration")}, {QStringLiteral("items"), durations}}};
}

QVariantList FocusTimerModel::popoverPresets() const
{
    QVariantList list;
    for (int minutes : FocusTimer::popoverPresets)
        list.append(minutes);
    return list;
}

QVariant FocusTimerModel::parseMinutes(const QString &text)
{
    bool ok = false;
    // The range is not checked here; FocusTimer::startWithMinutes() clamps the number when a run
    // starts.
    const int value = QLocale().toInt(text.trimmed(), &ok);
    return ok ? QVariant(value) : QVariant();
}

QString FocusTimerModel::minutesText(int minutes)
{
    return QLocale().toString(minutes);
}

void FocusTimerModel::toggle()
{
    if (m_timer)
        m_timer->toggle();
}

void FocusTimerModel::start(int minutes)
{
    if (m_timer)
        m_timer->startWithMinutes(minutes);
}

void FocusTimerModel::menuTriggered(const QString &id)
{
    if (!m_timer)
        return;
    if (id == QLatin1String("reset")) {
        m_timer->reset();
        return;
    }
    bool ok = false;
    // "25" stores 25 minutes and resets the timer, while "custom" is not a number and so does
    // nothing here.
    const int minutes = id.toInt(&ok);
    if (ok)
        m_timer->chooseLength(minutes);
}
