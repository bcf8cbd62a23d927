/*
 * Computes the contents of two calendar tiles from the service's events and the current time. In
 * each, a static function picks the days or events from its arguments alone, and the instance
 * methods feed it the live values and shape the result into maps for QML. The agenda's rows and
 * its count of further events come from the same filter, so they add up.
 */
#include "Widgets/Calendar/WeekModel.h"

#include "Support/DateFormats.h"

WeekModel::WeekModel(EventKitService *service, QObject *parent)
    : CalendarTileModel(service, parent)
{
}

QList<WeekModel::Day> WeekModel::days(const QList<CalendarEvent> &events, const QDateTime &now)
{
    const QDate today = now.date();
    QList<Day> list;
    for (int i = 0; i < 7; ++i) {
        QDate day = today.addDays(i);
        // Where adding days gives no valid date, today stands in, so the strip keeps its seven
        // entries.
        if (!day.isValid())
            day = today;
        const bool marked = std::any_of(events.begin(), events.end(), [&](const CalendarEvent &e) {
            // The start is moved to the zone of now before its date is taken: 23:30 UTC on the 4th
            // marks the 5th when now is in UTC+1. An event over several days marks its first day
            // only.
            return e.start.toTimeZone(now.timeZone()).date() == day;
        });
        list.append({day, marked});
    }
    return list;
}

QVariantList WeekModel::dayRows() const
{
    QVariantList rows;
    const QList<Day> list = days(service().events(), now());
    for (qsizetype i = 0; i < list.size(); ++i)
        rows.append(QVariantMap{{QStringLiteral("weekday"), DateFormats::narrowWeekday(list[i].date)},
                                {QStringLiteral("day"), DateFormats::dayOfMonth(list[i].date)},
                                {QStringLiteral("today"), i == 0},
                                {QStringLiteral("hasEvent"), list[i].hasEvent}});
    return rows;
}

AgendaTileModel::AgendaTileModel(EventKitService *service, QObject *parent)
    : CalendarTileModel(service, parent)
{
}

QList<CalendarEvent> AgendaTileModel::remaining(const QList<CalendarEvent> &events, const QDateTime &now)
{
    QList<CalendarEvent> list;
    for (const CalendarEvent &e : events) {
        // An event that began yesterday is left out even if it still runs, and one that ends
        // exactly now counts as over.
        if (e.start.toTimeZone(now.timeZone()).date() == now.date() && e.end > now)
            list.append(e);
    }
    return list;
}

QVariantList AgendaTileModel::rowList() const
{
    QVariantList rows;
    const QList<CalendarEvent> list = remaining(service().events(), now());
    for (qsizetype i = 0; i < std::min<qsizetype>(3, list.size()); ++i) {
        const CalendarEvent &e = list[i];
        const QString title = e.title.value_or(QString());
        rows.append(QVariantMap{{QStringLiteral("time"), e.allDay ? tr("All day") : shortTime(e.start)},
                                {QStringLiteral("title"), title.isEmpty() ? tr("Event") : title},
                                {QStringLiteral("color"), colorOf(e)}});
    }
    return rows;
}

int AgendaTileModel::more() const
{
    const qsizetype count = remaining(service().events(), now()).size();
    // The 3 must match the row limit in rowList(): five remaining events give three rows and 2
    // here.
    return count >= 4 ? int(count - 3) : 0;
}

QString AgendaTileModel::dayText() const
{
    return DateFormats::dayOfMonth(now().date());
}

QString AgendaTileModel::monthText() const
{
    return DateFormats::abbreviatedMonth(now().date());
}
