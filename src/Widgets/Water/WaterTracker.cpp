/*
 * Counts glasses in WaterPrefs and posts a reminder when one is due. Between onStart() and
 * onStop() the minute tick calls tick(), which rolls the day over, gets the due time from
 * nextReminder() and posts once that time is reached. Reminders are counted from m_lastEvent: the
 * last drink or reminder, or the tracker's creation before either. It lives in memory only, while
 * the count and its date are settings.
 */
#include "Widgets/Water/WaterTracker.h"

#include <climits>

#include "Preferences.h"
#include "Support/DateFormats.h"
#include "Support/Notifier.h"
#include "Platform/Rounding.h"
#include "Widgets/Water/WaterPrefs.h"

WaterTracker::WaterTracker(Options options, QObject *parent)
    : Service(ServiceKey::water, options.prefs ? options.prefs : &Preferences::shared(), parent, Starts::byTile)
    , m_options(std::move(options))
{
    // The clock must be filled in before now() is first called, just below.
    if (!m_options.now)
        m_options.now = [] { return QDateTime::currentDateTimeUtc(); };
    m_lastEvent = now();
    for (auto signal : {&WaterPrefs::waterCountChanged, &WaterPrefs::waterGoalChanged,
                        &WaterPrefs::waterIntervalChanged, &WaterPrefs::waterRemindersChanged})
        connect(&settings(), signal, this, &WaterTracker::changed);
    connect(&prefs(), &Preferences::enabledWidgetsChanged, this, &WaterTracker::changed);
}

WaterTracker::~WaterTracker() = default;

Preferences &WaterTracker::prefs() const
{
    return m_options.prefs ? *m_options.prefs : Preferences::shared();
}

WaterPrefs &WaterTracker::settings() const
{
    return m_options.settings ? *m_options.settings : WaterPrefs::shared();
}

Notifier &WaterTracker::notifier() const
{
    return m_options.notifier ? *m_options.notifier : Notifier::shared();
}

QDateTime WaterTracker::now() const
{
    return m_options.now();
}

QString WaterTracker::dayKey(const QDateTime &at) const
{
    return at.toTimeZone(m_options.zone).date().toString(Qt::ISODate);
}

bool WaterTracker::isActive() const
{
    return gate().kindOnBar() && settings().waterReminders();
}

bool WaterTracker::isTicking() const
{
    return m_tick.isActive();
}

void WaterTracker::onStartCalled(bool)
{
    rollOverIfNewDay();
    if (isActive())
        notifier().requestPermission();
}

// The tick rolls the day over and reminds; both are for the tile, so it runs only with it.
void WaterTracker::onStart()
{
    rollOverIfNewDay();
    ClockTicker *ticker = m_options.ticker ? m_options.ticker : &ClockTicker::shared();
    m_tick = ClockSubscription(ticker, ClockTicker::Period::Minute);
    m_tickConnection = connect(ticker, &ClockTicker::minuteTick, this, &WaterTracker::tick);
}

void WaterTracker::onStop()
{
    disconnect(m_tickConnection);
    m_tick = {};
}

void WaterTracker::rollOverIfNewDay()
{
    const QString today = dayKey(now());
    WaterPrefs &p = settings();
    // Any difference counts, not only a later date, so a clock set back by a day clears the count
    // too.
    if (today == p.waterDay())
        return;
    p.setWaterDay(today);
    p.setWaterCount(0);
}

void WaterTracker::drink()
{
    // Rolling over first makes a glass drunk just after midnight the first of the new day, even if
    // no tick has run yet.
    rollOverIfNewDay();
    WaterPrefs &p = settings();
    // A hand-edited count at the top of the range stays there instead of wrapping.
    if (const auto count = roundedToInteger(double(qint64(p.waterCount()) + 1), INT_MIN, INT_MAX))
        p.setWaterCount(int(*count));
    // A drink restarts the interval, so the next reminder is a full interval away.
    m_lastEvent = now();
    emit changed();
}

void WaterTracker::removeGlass()
{
    WaterPrefs &p = settings();
    // Raising the count to at least 1 before subtracting keeps the result from going below 0: 3
    // becomes 2, and 0 stays 0.
    p.setWaterCount(std::max(p.waterCount(), 1) - 1);
}

void WaterTracker::startOver()
{
    settings().setWaterCount(0);
}

std::optional<QDateTime> WaterTracker::nextReminder() const
{
    if (!isActive() || settings().waterCount() >= settings().waterGoal())
        return std::nullopt;
    return next(m_lastEvent, settings().waterInterval(), m_options.zone);
}

QDateTime WaterTracker::next(const QDateTime &after, qint64 minutes, const QTimeZone &zone)
{
    const qint64 interval = std::max<qint64>(minutes, 5);
    const QDateTime candidate = after.addSecs(interval * 60);
    const QDateTime local = candidate.toTimeZone(zone);
    const int hour = local.time().hour();
    // Hour 20 is included, so 20:59 still passes. With 60 minutes, 19:30 gives 20:30, which is
    // kept, but 20:30 gives 21:30, which moves to 09:00 the next day; a candidate at 02:00 moves
    // to 09:00 the same day.
    if (hour >= 9 && hour <= 20)
        return candidate;
    const QDate day = hour < 9 ? local.date() : local.date().addDays(1);
    const QDateTime nine(day, QTime(9, 0), zone);
    // If the zone has no valid 09:00 on that day, the unmoved time is used.
    return nine.isValid() ? nine.toUTC() : candidate;
}

void WaterTracker::tick()
{
    rollOverIfNewDay();
    const auto due = nextReminder();
    if (!due)
        return;
    const QDateTime at = now();
    if (at < *due)
        return;
    // Moved on before posting, so the next tick counts a new interval instead of reminding again.
    m_lastEvent = at;
    emit changed();
    WaterPrefs &p = settings();
    // Names the glass to drink next: with 3 drunk it says 4. The wider type keeps the addition
    // from overflowing at the top of the int range.
    const qint64 glass = qint64(p.waterCount()) + 1;
    notifier().post(QStringLiteral("water-") + QString::number(m_lastEvent.toSecsSinceEpoch()),
                    tr("Time for some water"),
                    //: %1 is the glass's number today, %2 the daily goal in glasses.
                    tr("Glass %1 of %2 today. Click + on the Drink Water widget when you've had it.")
                        .arg(glass)
                        .arg(p.waterGoal()));
}

// The goal is passed as %n, so the plural form follows the goal and not the number drunk.
QString WaterTracker::countLine() const
{
    //: %1 is how many glasses were drunk today; %n is the daily goal.
    return tr("%1 of %n glasses", nullptr, settings().waterGoal()).arg(settings().waterCount());
}

QString WaterTracker::status() const
{
    // Tested first because nextReminder() is empty in this case too; past this point, empty means
    // that isActive() is false.
    if (settings().waterCount() >= settings().waterGoal())
        return tr("Goal reached today");
    if (const auto due = nextReminder())
        //: %1 is the time of the next reminder.
        return tr("Next reminder %1").arg(DateFormats::shortTime(due->toTimeZone(m_options.zone), m_options.locale));
    return tr("Reminders off");
}

double WaterTracker::level() const
{
    // 3 of 8 gives 0.375 and 10 of 8 gives 1.25. The divisor is at least 1, so a goal of 0 can't
    // divide by zero.
    return double(settings().waterCount()) / double(std::max(settings().waterGoal(), 1));
}
