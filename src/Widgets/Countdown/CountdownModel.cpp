/*
 * Works out the texts of the countdown tile and the values its editor opens with. Setters write
 * only to the shared CountdownPrefs; its change signals, like the minute ticks, lead to refresh(),
 * which caches the target, remaining text and caption before emitting changed(). The tile's
 * getters read that cache, while the editor's values are looked up on each call.
 */
#include "Widgets/Countdown/CountdownModel.h"

#include "Support/DateFormats.h"
#include "Support/Demo.h"
#include "Widgets/Countdown/CountdownPrefs.h"

CountdownModel::CountdownModel(QObject *parent)
    : CountdownModel(&ClockTicker::shared(), QTimeZone::systemTimeZone(), Demo::isOn(), parent)
{
}

CountdownModel::CountdownModel(ClockTicker *ticker, const QTimeZone &zone, bool samples, QObject *parent)
    : MinuteTickedModel(ticker, zone, parent)
    , m_samples(samples)
{
    CountdownPrefs &prefs = CountdownPrefs::shared();
    connect(&prefs, &CountdownPrefs::countdownDateChanged, this, &CountdownModel::refresh);
    connect(&prefs, &CountdownPrefs::countdownTitleChanged, this, &CountdownModel::refresh);
    // Started here and not in the base constructor, where a virtual refresh() would not yet reach
    // this class.
    startTicking();
}

QString CountdownModel::remaining(const QDateTime &until, const QDateTime &from, const QTimeZone &zone)
{
    if (!until.isValid() || !from.isValid())
        return {};
    // Both moments move to the same zone first, so days change at that zone's midnight: 23:00 to
    // 01:00 the next day gives 1.
    const qint64 d = from.toTimeZone(zone).date().daysTo(until.toTimeZone(zone).date());
    if (d >= 2)
        return tr("%n days", nullptr, int(d));
    if (d == -1)
        return tr("1 day ago");
    if (d <= -2)
        return tr("%n days ago", nullptr, int(-d));
    const qint64 ms = from.msecsTo(until);
    // Only today and tomorrow get this far, so a moment already past is earlier today.
    if (ms <= 0)
        return tr("Today!");
    const qint64 w = ms / 1000;
    // From 09:00 to 10:00 tomorrow is 90000 s, "1 day"; to 08:30 tomorrow is 84600 s, "23h 30m".
    if (d == 1 && w >= 86400)
        return tr("1 day");
    return tr("%1h %2m").arg(w / 3600).arg((w / 60) % 60);
}

QDateTime CountdownModel::defaultPickerDate(const QDateTime &now, const QTimeZone &zone)
{
    const QDateTime local = now.toTimeZone(zone);
    // Adding calendar days, not 7 × 24 hours, keeps the clock time across a daylight saving
    // change.
    const QDateTime week = QDateTime(local.date().addDays(7), local.time(), zone);
    return week.isValid() ? week : now;
}

std::optional<CountdownModel::Sample> CountdownModel::sample() const
{
    if (!m_samples || CountdownPrefs::shared().countdownDate())
        return std::nullopt;
    // Static, so the sample date is fixed at the first call and really counts down instead of
    // staying 23 days ahead.
    static const QDateTime date = QDateTime(QDate::currentDate().addDays(23), QTime(9, 0));
    return Sample{tr("Summer vacation"), date};
}

// The editor shows what the tile shows, so in the sample-data mode it opens on the sample.
QDateTime CountdownModel::pickerDate() const
{
    if (const auto stored = CountdownPrefs::shared().countdownDate())
        return *stored;
    if (const auto shown = sample())
        return shown->date;
    return defaultPickerDate(now(), zone());
}

QString CountdownModel::editorTitle() const
{
    if (const auto shown = sample())
        return shown->title;
    return CountdownPrefs::shared().countdownTitle();
}

void CountdownModel::setDate(const QDateTime &date)
{
    // The setting would take an invalid date as "no date" and empty itself, so it is dropped here.
    if (date.isValid())
        CountdownPrefs::shared().setCountdownDate(date);
}

void CountdownModel::clear()
{
    CountdownPrefs &prefs = CountdownPrefs::shared();
    // refresh() may run between the two writes; without a stored date it does not show the
    // leftover title.
    prefs.setCountdownDate(std::nullopt);
    prefs.setCountdownTitle(QString());
}

void CountdownModel::refresh()
{
    const CountdownPrefs &prefs = CountdownPrefs::shared();
    std::optional<QDateTime> target = prefs.countdownDate();
    QString title = prefs.countdownTitle();
    if (const auto shown = sample()) {
        target = shown->date;
        title = shown->title;
    }
    m_target = target;
    if (target) {
        m_remaining = remaining(*target, now(), zone());
        m_caption = title.isEmpty() ? DateFormats::abbreviatedDate(target->toTimeZone(zone()).date()) : title;
    } else {
        m_remaining.clear();
        m_caption.clear();
    }
    emit changed();
}
