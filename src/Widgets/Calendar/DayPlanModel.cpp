/*
 * Turns the service's events into what a day tile shows: a header for the running or next event,
 * and a track of blocks, hour labels and a now marker. The getters start again from todays(), so
 * no result is kept between calls. For the track, that filtered list goes through hours() to fix
 * the range and then through track() to place everything inside it. next() takes the first match,
 * so it depends on the service's list being sorted by start.
 */
#include "Widgets/Calendar/DayPlanModel.h"

#include "Support/DateFormats.h"

namespace {

// The moment of an hour on a day; the next existing time when the clocks skip it, `fallback`
// when none can be formed.
QDateTime hourOf(const QDate &day, int hour, const QTimeZone &zone, const QDateTime &fallback)
{
    // Hour 24 becomes 00:00 of the following day, because QTime has no hour 24.
    const QDateTime wall(day.addDays(hour / 24), QTime(hour % 24, 0), zone);
    return wall.isValid() ? wall : fallback;
}

} // namespace

DayPlanModel::DayPlanModel(EventKitService *service, QObject *parent)
    : CalendarTileModel(service, parent)
{
}

QList<CalendarEvent> DayPlanModel::todays(const QList<CalendarEvent> &events, const QDateTime &now)
{
    QList<CalendarEvent> list;
    for (const CalendarEvent &e : events) {
        // The start is moved into the zone of `now` before the dates are compared. An event that
        // began yesterday and is still running is left out.
        if (!e.allDay && e.start.toTimeZone(now.timeZone()).date() == now.date())
            list.append(e);
    }
    return list;
}

DayPlanModel::Hours DayPlanModel::hours(const QList<CalendarEvent> &todays)
{
    Hours h;
    for (const CalendarEvent &e : todays) {
        const QDateTime end = e.end.toTimeZone(e.start.timeZone());
        const int startHour = e.start.time().hour();
        // A started hour counts in full: an end at 21:15 gives 22, one at 21:00 gives 21. An end
        // on another date, midnight included, gives 24.
        const int endHour = end.date() == e.start.date() ? end.time().hour() + (end.time().minute() > 0 ? 1 : 0) : 24;
        h.start = std::min(h.start, startHour);
        h.end = std::max(h.end, endHour);
    }
    h.end = std::min(h.end, 24);
    return h;
}

DayPlanModel::Track DayPlanModel::track(const QList<CalendarEvent> &todays, Hours hours, const QDateTime &now,
                                        qreal width)
{
    Track t;
    // At least one hour, so x() never divides by zero.
    const int span = std::max(hours.end - hours.start, 1);
    const QDateTime dayStart = hourOf(now.date(), hours.start, now.timeZone(), now);
    // Maps a moment to a position by its share of the span. With hours 8 to 20 and a width of 240,
    // an hour takes 20 points and 10:00 lies at 40.
    const auto x = [&](const QDateTime &d) { return qreal(dayStart.secsTo(d)) / (span * 3600.0) * width; };

    for (const CalendarEvent &e : todays) {
        const qreal left = std::max<qreal>(0, x(e.start));
        const qreal right = std::min(x(e.end), width);
        const QString title = e.title.value_or(QString()).isEmpty() ? tr("Event") : *e.title;
        // One point is taken off as a gap to a following block, and 4 points is the least width.
        // In the same 240 points, 10:00 to 11:30 runs from 40 to 70 and is drawn 29 wide. Events
        // that are over are dimmed.
        t.blocks.append({left, std::max<qreal>(4, right - left - 1), e.end < now ? 0.4 : 0.9, colorOf(e),
                         title + QStringLiteral(" · ") + shortTime(e.start) + QStringLiteral(" – ")
                             + shortTime(e.end)});
    }
    const qreal marker = x(now);
    if (marker >= 0 && marker <= width)
        t.marker = marker;

    // Longer ranges get sparser labels: 8 to 20 is labelled every two hours, 7 to 22 every three
    // (7, 10, 13, 16, 19, 22).
    const int step = hours.end - hours.start >= 13 ? 3 : 2;
    for (int h = hours.start; h <= hours.end; h += step) {
        const QDateTime at = hourOf(now.date(), h % 24, now.timeZone(), now);
        t.labels.append({qreal(h - hours.start) / span * width, DateFormats::hour(at)});
    }
    return t;
}

std::optional<CalendarEvent> DayPlanModel::next() const
{
    for (const CalendarEvent &e : todays(service().events(), now())) {
        // Testing the end rather than the start keeps a running event as the next one until it is
        // over.
        if (e.end > now())
            return e;
    }
    return std::nullopt;
}

QString DayPlanModel::nextTime() const
{
    const std::optional<CalendarEvent> e = next();
    if (!e)
        return {};
    return now() >= e->start ? tr("Now") : shortTime(e->start);
}

QString DayPlanModel::nextTitle() const
{
    const std::optional<CalendarEvent> e = next();
    if (!e)
        return {};
    const QString title = e->title.value_or(QString());
    return title.isEmpty() ? tr("Event") : title;
}

QColor DayPlanModel::nextColor() const
{
    const std::optional<CalendarEvent> e = next();
    return e ? colorOf(*e) : QColor();
}

QString DayPlanModel::status() const
{
    // Meant for when next() finds nothing: either the day had no timed events, or they have all
    // ended.
    return todays(service().events(), now()).isEmpty() ? tr("Nothing planned today") : tr("Done for today");
}

QString DayPlanModel::countText() const
{
    const qsizetype n = todays(service().events(), now()).size();
    return n == 1 ? tr("1 event") : tr("%n events", nullptr, int(n));
}

QVariantMap DayPlanModel::trackFor(qreal width) const
{
    const QList<CalendarEvent> list = todays(service().events(), now());
    // The range comes from the same list that is drawn, so range and blocks agree.
    const Track t = track(list, hours(list), now(), width);
    QVariantList blocks, labels;
    for (const Block &b : t.blocks)
        blocks.append(QVariantMap{{QStringLiteral("x"), b.left},
                                  {QStringLiteral("width"), b.width},
                                  {QStringLiteral("opacity"), b.opacity},
                                  {QStringLiteral("color"), b.color},
                                  {QStringLiteral("help"), b.help}});
    for (const Label &l : t.labels)
        labels.append(QVariantMap{{QStringLiteral("x"), l.center}, {QStringLiteral("text"), l.text}});
    return {{QStringLiteral("blocks"), blocks},
            {QStringLiteral("marker"), t.marker.value_or(-1)},
            {QStringLiteral("labels"), labels}};
}
