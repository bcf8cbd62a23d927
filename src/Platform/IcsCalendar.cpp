#include "Platform/IcsCalendar.h"
#include "Platform/IcsComponent.h"

#include <QDeadlineTimer>
#include <QScopeGuard>
#include <QSet>

#include <algorithm>

#include <cstdlib>
#include <memory>


namespace IcsCalendar {

namespace {

// The steps a repetition may take, in or before the window, before it is given up.
constexpr int kMaxRecurrenceSteps = 100000;

struct ComponentDeleter
{
    void operator()(icalcomponent *c) const { icalcomponent_free(c); }
};
using Component = std::unique_ptr<icalcomponent, ComponentDeleter>;

Component parse(const QByteArray &ics)
{
    if (ics.isEmpty() || ics.size() > maxFileSize)
        return nullptr;
    // Bad input is answered with an error value, never with an abort.
    icalerror_set_errors_are_fatal(0);
    // The parser reads a C string: it stops at a NUL, as a text file has none. A QByteArray over
    // raw data has no terminator, so the text is copied into one that has.
    const QByteArray text(ics.constData(), ics.size());
    Component root(icalparser_parse_string(text.constData()));
    if (root && icalcomponent_isa(root.get()) != ICAL_VCALENDAR_COMPONENT) {
        // A bare component is kept inside a calendar so that lookups by TZID work alike.
        icalcomponent *calendar = icalcomponent_new_vcalendar();
        icalcomponent_add_component(calendar, root.release());
        root.reset(calendar);
    }
    return root;
}

QList<icalcomponent *> children(icalcomponent *root, icalcomponent_kind kind)
{
    QList<icalcomponent *> list;
    for (icalcomponent *c = icalcomponent_get_first_component(root, kind); c;
         c = icalcomponent_get_next_component(root, kind))
        list.append(c);
    return list;
}

std::optional<QString> text(const char *value)
{
    if (!value || !*value)
        return std::nullopt;
    return QString::fromUtf8(value);
}

// A property's value as it reads: a TEXT value with its escapes (`\,` `\;` `\n` `\\`) undone,
// any other kind (a URL) as written.
std::optional<QString> propertyText(icalcomponent *c, icalproperty_kind kind)
{
    icalproperty *p = icalcomponent_get_first_property(c, kind);
    if (!p)
        return std::nullopt;
    const icalvalue *value = icalproperty_get_value(p);
    if (value && icalvalue_isa(value) == ICAL_TEXT_VALUE)
        return text(icalvalue_get_text(value));
    return text(icalproperty_get_value_as_string(p));
}

// The IANA zone a TZID names, where Qt knows it: "Europe/Berlin", a prefixed library name
// ("/freeassociation.sourceforge.net/Europe/Berlin") or a Windows name.
std::optional<QTimeZone> zoneNamed(const char *tzid)
{
    if (!tzid || !*tzid)
        return std::nullopt;
    QByteArray id(tzid);
    for (const QByteArray &prefix : {QByteArray("/freeassociation.sourceforge.net/Tzfile/"),
                                    QByteArray("/freeassociation.sourceforge.net/"), QByteArray("/")}) {
        if (id.startsWith(prefix)) {
            id = id.mid(prefix.size());
            break;
        }
    }
    if (QTimeZone::isTimeZoneIdAvailable(id))
        return QTimeZone(id);
    const QByteArray iana = QTimeZone::windowsIdToDefaultIanaId(id);
    if (!iana.isEmpty() && QTimeZone::isTimeZoneIdAvailable(iana))
        return QTimeZone(iana);
    return std::nullopt;
}

// How the times of one property are read: its date-or-time kind and its zone.
struct TimeKind
{
    bool date = false;
    bool utc = false;
    const icaltimezone *zone = nullptr; // rules the calendar file carries or libical knows
    std::optional<QTimeZone> named;     // else a zone Qt knows by name
    // Neither: a floating time, read as local time.
};

std::optional<QDateTime> toDateTime(const icaltimetype &t, const TimeKind &kind, const QTimeZone &local)
{
    if (icaltime_is_null_time(t))
        return std::nullopt;
    const QDate d(t.year, t.month, t.day);
    if (!d.isValid())
        return std::nullopt;
    if (kind.date || t.is_date)
        return d.startOfDay(local);
    const QTime time(t.hour, t.minute, std::min(t.second, 59));
    if (!time.isValid())
        return std::nullopt;
    if (kind.utc)
        return QDateTime(d, time, QTimeZone::utc()).toTimeZone(local);
    if (kind.zone) {
        icaltimetype copy = t;
        copy.zone = nullptr;
        copy.is_date = 0;
        const time_t secs = icaltime_as_timet_with_zone(copy, kind.zone);
        return QDateTime::fromSecsSinceEpoch(qint64(secs), local);
    }
    if (kind.named)
        return QDateTime(d, time, *kind.named).toTimeZone(local);
    return QDateTime(d, time, local);
}

// A date-time property's value and how to read it.
struct PropertyTime
{
    icaltimetype value = icaltime_null_time();
    TimeKind kind;
};

PropertyTime propertyTime(icalproperty *p, icalcomponent *owner)
{
    PropertyTime out;
    if (!p)
        return out;
    out.value = icalproperty_get_datetime_with_component(p, owner);
    out.kind.date = out.value.is_date;
    out.kind.utc = icaltime_is_utc(out.value);
    out.kind.zone = out.value.zone;
    if (!out.kind.zone && !out.kind.utc) {
        if (icalparameter *tzid = icalproperty_get_first_parameter(p, ICAL_TZID_PARAMETER)) {
            const char *name = icalparameter_get_tzid(tzid);
            out.kind.named = zoneNamed(name);
            if (!out.kind.named && name) {
                // A zone the file names without defining it: libical may know it by name.
                if (icaltimezone *builtin = icaltimezone_get_builtin_timezone(name))
                    out.kind.zone = builtin;
            }
        }
    }
    return out;
}

// The date and time fields of a date-time as it reads in its own zone.
icaltimetype fieldsOf(const QDateTime &wall)
{
    icaltimetype t = icaltime_null_time();
    t.year = wall.date().year();
    t.month = wall.date().month();
    t.day = wall.date().day();
    t.hour = wall.time().hour();
    t.minute = wall.time().minute();
    t.second = wall.time().second();
    return t;
}

// Wall-clock fields of an instant in the zone a property is read in.
icaltimetype toIcal(const QDateTime &when, const TimeKind &kind, const QTimeZone &local)
{
    QDateTime wall;
    if (kind.utc)
        wall = when.toUTC();
    else if (kind.zone)
        return icaltime_from_timet_with_zone(time_t(when.toSecsSinceEpoch()), 0,
                                             const_cast<icaltimezone *>(kind.zone));
    else if (kind.named)
        wall = when.toTimeZone(*kind.named);
    else
        wall = when.toTimeZone(local);
    icaltimetype t = fieldsOf(wall);
    if (kind.date) {
        t.is_date = 1;
        t.hour = t.minute = t.second = 0;
    }
    return t;
}

std::optional<GeoCoordinate> geoOf(icalcomponent *c)
{
    icalproperty *p = icalcomponent_get_first_property(c, ICAL_GEO_PROPERTY);
    if (!p)
        return std::nullopt;
    const icalgeotype g = icalproperty_get_geo(p);
    if (!(g.lat >= -90 && g.lat <= 90 && g.lon >= -180 && g.lon <= 180))
        return std::nullopt;
    return GeoCoordinate{g.lat, g.lon};
}

QUrl urlOf(icalcomponent *c)
{
    const std::optional<QString> s = propertyText(c, ICAL_URL_PROPERTY);
    if (!s)
        return {};
    const QUrl url(s->trimmed(), QUrl::StrictMode);
    return url.isValid() ? url : QUrl();
}

bool isCancelled(icalcomponent *c)
{
    return icalcomponent_get_first_property(c, ICAL_STATUS_PROPERTY)
           && icalcomponent_get_status(c) == ICAL_STATUS_CANCELLED;
}

// A UID as it will read once the file is written back: libical drops carriage returns,
// backspaces and form feeds from text when it writes, so a task's identity must not hang on them
// (completing one task would otherwise rename another).
std::optional<QString> uidText(icalcomponent *c)
{
    std::optional<QString> uid = text(icalcomponent_get_uid(c));
    if (uid) {
        uid->removeIf([](QChar ch) { return ch == u'\r' || ch == u'\b' || ch == u'\f'; });
        if (uid->isEmpty())
            uid.reset();
    }
    return uid;
}

QString uidOf(icalcomponent *c, const QString &fallback)
{
    return uidText(c).value_or(fallback);
}

// The parts every occurrence of one event shares.
struct EventTemplate
{
    CalendarEvent event;
    TimeKind kind;
    qint64 durationSecs = 0; // timed events
    qint64 durationDays = 0; // all-day events
};

std::optional<EventTemplate> eventTemplate(icalcomponent *c, const QString &fallbackUid,
                                           const CalendarInfo &calendar, const QTimeZone &local)
{
    const PropertyTime start = propertyTime(icalcomponent_get_first_property(c, ICAL_DTSTART_PROPERTY), c);
    const std::optional<QDateTime> startAt = toDateTime(start.value, start.kind, local);
    if (!startAt)
        return std::nullopt;

    EventTemplate t;
    t.kind = start.kind;
    CalendarEvent &e = t.event;
    e.identifier = uidOf(c, fallbackUid);
    e.title = propertyText(c, ICAL_SUMMARY_PROPERTY);
    e.allDay = start.kind.date;
    e.url = urlOf(c);
    e.location = propertyText(c, ICAL_LOCATION_PROPERTY);
    e.notes = propertyText(c, ICAL_DESCRIPTION_PROPERTY);
    e.geo = geoOf(c);
    e.calendar = calendar;
    e.start = *startAt;

    std::optional<QDateTime> endAt;
    if (icalproperty *p = icalcomponent_get_first_property(c, ICAL_DTEND_PROPERTY)) {
        const PropertyTime end = propertyTime(p, c);
        endAt = toDateTime(end.value, end.kind, local);
    } else if (icalproperty *p = icalcomponent_get_first_property(c, ICAL_DURATION_PROPERTY)) {
        const icaldurationtype d = icalproperty_get_duration(p);
        if (!icaldurationtype_is_bad_duration(d)) {
            const qint64 secs = qint64(icaldurationtype_as_int(d));
            endAt = e.allDay ? e.start.addDays(secs / 86400) : e.start.addSecs(secs);
        }
    }
    if (e.allDay) {
        // A day event without an end lasts its one day.
        t.durationDays = endAt ? std::max<qint64>(1, e.start.date().daysTo(endAt->date())) : 1;
    } else {
        t.durationSecs = endAt ? std::max<qint64>(0, e.start.secsTo(*endAt)) : 0;
    }
    return t;
}

CalendarEvent occurrence(const EventTemplate &t, const QDateTime &start, const QTimeZone &local)
{
    CalendarEvent e = t.event;
    e.start = start;
    e.end = t.event.allDay ? start.date().addDays(t.durationDays).startOfDay(local) : start.addSecs(t.durationSecs);
    return e;
}

bool overlaps(const CalendarEvent &e, const QDateTime &windowStart, const QDateTime &windowEnd)
{
    if (e.start >= windowEnd)
        return false;
    // An event of no length counts where it stands.
    return e.end > windowStart || (e.end == e.start && e.start >= windowStart);
}

// Instants (timed) or days (all-day) of a list of date properties of one kind.
struct DateSet
{
    QSet<qint64> instants;
    QSet<QDate> days;
    bool contains(const QDateTime &start) const
    {
        return instants.contains(start.toSecsSinceEpoch()) || days.contains(start.date());
    }
};

DateSet exceptionDates(icalcomponent *c, const QTimeZone &local)
{
    DateSet set;
    for (icalproperty *p = icalcomponent_get_first_property(c, ICAL_EXDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(c, ICAL_EXDATE_PROPERTY)) {
        const PropertyTime t = propertyTime(p, c);
        const std::optional<QDateTime> at = toDateTime(t.value, t.kind, local);
        if (!at)
            continue;
        if (t.kind.date)
            set.days.insert(at->date());
        else
            set.instants.insert(at->toSecsSinceEpoch());
    }
    return set;
}

// Starts of the extra occurrences an event lists (RDATE).
QList<QDateTime> extraDates(icalcomponent *c, const EventTemplate &t, const QTimeZone &local)
{
    QList<QDateTime> list;
    for (icalproperty *p = icalcomponent_get_first_property(c, ICAL_RDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(c, ICAL_RDATE_PROPERTY)) {
        const icaldatetimeperiodtype value = icalproperty_get_rdate(p);
        PropertyTime pt = propertyTime(p, c);
        icaltimetype when = !icaltime_is_null_time(value.time) ? value.time : value.period.start;
        if (icaltime_is_null_time(when))
            continue;
        if (!pt.kind.zone && !pt.kind.named && !pt.kind.utc)
            pt.kind = t.kind;
        pt.kind.date = when.is_date;
        pt.kind.utc = pt.kind.utc || icaltime_is_utc(when);
        if (const std::optional<QDateTime> at = toDateTime(when, pt.kind, local))
            list.append(*at);
        if (list.size() >= maxOccurrences)
            break;
    }
    return list;
}

// The values of one BY list of a rule.
QList<int> byList(const short *values, int size)
{
    QList<int> list;
    for (int i = 0; i < size && values[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i)
        list.append(values[i]);
    return list;
}

// Whether `value` or its count from the end (`-1` the last of `last`) is listed.
bool listsPosition(const QList<int> &list, int value, int last)
{
    return list.contains(value) || list.contains(value - last - 1);
}

// The parts of a rule that pick days, read loosely: every day the rule can fire on passes (a
// weekday with an ordinal passes as the weekday, set positions are not looked at, nor week
// numbers of weeks that start on another day than Monday), so a day that fails is certainly
// left out.
struct DayFilter
{
    QList<int> months, monthDays, yearDays, weekdays, weeks; // weekdays 1 (Monday) to 7

    explicit DayFilter(const icalrecurrencetype &r)
    {
        for (int m : byList(r.by_month, ICAL_BY_MONTH_SIZE))
            months.append(icalrecurrencetype_month_month(short(m)));
        monthDays = byList(r.by_month_day, ICAL_BY_MONTHDAY_SIZE);
        yearDays = byList(r.by_year_day, ICAL_BY_YEARDAY_SIZE);
        if (r.week_start == ICAL_MONDAY_WEEKDAY)
            weeks = byList(r.by_week_no, ICAL_BY_WEEKNO_SIZE);
        for (int d : byList(r.by_day, ICAL_BY_DAY_SIZE)) {
            // libical counts from Sunday (1); Qt from Monday.
            const int sundayFirst = int(icalrecurrencetype_day_day_of_week(short(d)));
            if (sundayFirst >= 1 && sundayFirst <= 7)
                weekdays.append(sundayFirst == 1 ? 7 : sundayFirst - 1);
        }
    }
    bool matches(const QDate &day) const
    {
        return (months.isEmpty() || months.contains(day.month()))
               && (monthDays.isEmpty() || listsPosition(monthDays, day.day(), day.daysInMonth()))
               && (yearDays.isEmpty() || listsPosition(yearDays, day.dayOfYear(), day.daysInYear()))
               && (weekdays.isEmpty() || weekdays.contains(day.dayOfWeek())) && (weeks.isEmpty() || inWeeks(day));
    }
    bool inWeeks(const QDate &day) const
    {
        int year = 0;
        const int week = day.weekNumber(&year);
        return listsPosition(weeks, week, QDate(year, 12, 28).weekNumber());
    }
    // Whether any day from `first` to `last` passes; true for spans too long to look through.
    bool matchesAny(const QDate &first, const QDate &last) const
    {
        if (first.daysTo(last) > 400 * 366)
            return true;
        for (QDate d = first; d <= last; d = d.addDays(1)) {
            if (matches(d))
                return true;
        }
        return false;
    }
};

// Wall-clock fields as seconds, counted as if they were UTC, for stepping by seconds, minutes
// and hours the way libical does: across a change of the clocks the fields simply run on.
qint64 wallSeconds(const icaltimetype &t)
{
    return QDateTime(QDate(t.year, t.month, t.day), QTime(t.hour, t.minute, std::min(t.second, 59)), QTimeZone::utc())
        .toSecsSinceEpoch();
}

icaltimetype wallFields(qint64 seconds)
{
    return fieldsOf(QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc()));
}

qint64 floorDiv(qint64 a, qint64 b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

qint64 ceilDiv(qint64 a, qint64 b)
{
    return -floorDiv(-a, b);
}

// Where a rule's expansion stops: the end of the window, a deadline, or a limit on the steps.
struct Budget
{
    QDeadlineTimer deadline;
    int steps = 0;
    bool spent() { return ++steps > kMaxRecurrenceSteps || (steps % 256 == 0 && deadline.hasExpired()); }
};

// Starts (wall-clock seconds) of a rule that repeats by the hour, minute or second, passed to
// `take` in order until it returns false. libical steps through every second or minute of the
// days such a rule leaves out, inside one call (years of them for a rule that rarely or never
// fires); here whole days are passed over at once.
template <typename Take>
void subDailyStarts(const icalrecurrencetype &r, const icaltimetype &dtstart, qint64 fromWall, Budget &budget,
                    Take take)
{
    const qint64 unit = r.freq == ICAL_HOURLY_RECURRENCE ? 3600 : r.freq == ICAL_MINUTELY_RECURRENCE ? 60 : 1;
    const qint64 step = unit * std::max<qint64>(1, r.interval);
    const qint64 first = wallSeconds(dtstart);
    const DayFilter days(r);
    const auto inRange = [](QList<int> list, int low, int high) {
        list.removeIf([&](int v) { return v < low || v > high; });
        std::sort(list.begin(), list.end());
        list.erase(std::unique(list.begin(), list.end()), list.end());
        return list;
    };
    const QList<int> hours = byList(r.by_hour, ICAL_BY_HOUR_SIZE);
    const QList<int> minutes = byList(r.by_minute, ICAL_BY_MINUTE_SIZE);
    const QList<int> seconds = byList(r.by_second, ICAL_BY_SECOND_SIZE);
    const QList<int> setPositions = byList(r.by_set_pos, ICAL_BY_SETPOS_SIZE);
    // Finer parts than the rule's step fan each step out; without them the start's own apply.
    QList<int> fanMinutes{0}, fanSeconds{0};
    if (unit >= 3600)
        fanMinutes = minutes.isEmpty() ? QList<int>{dtstart.minute} : inRange(minutes, 0, 59);
    if (unit >= 60)
        fanSeconds = seconds.isEmpty() ? QList<int>{std::min(dtstart.second, 59)} : inRange(seconds, 0, 59);
    // A second of 60 never comes; a list that holds nothing else never fires.
    if ((!hours.isEmpty() && inRange(hours, 0, 23).isEmpty()) || (!minutes.isEmpty() && inRange(minutes, 0, 59).isEmpty())
        || (!seconds.isEmpty() && inRange(seconds, 0, 59).isEmpty()))
        return;

    int counted = 0;
    qint64 k = r.count > 0 ? 0 : std::max<qint64>(0, ceilDiv(fromWall - first - unit, step));
    QList<qint64> set;
    while (!budget.spent()) {
        const qint64 at = first + k * step;
        const qint64 period = floorDiv(at, unit) * unit;
        const QDate day = QDateTime::fromSecsSinceEpoch(period, QTimeZone::utc()).date();
        const qint64 dayStart = QDateTime(day, QTime(0, 0), QTimeZone::utc()).toSecsSinceEpoch();
        const auto skipTo = [&](qint64 wall) { k = std::max(k + 1, ceilDiv(wall - first, step)); };
        if (!days.matches(day)) {
            // Straight on to the next day that can fire.
            QDate next = day.addDays(1);
            for (int n = 0; n < 400 * 366 && !days.matches(next); ++n)
                next = next.addDays(1);
            if (!days.matches(next))
                return;
            skipTo(QDateTime(next, QTime(0, 0), QTimeZone::utc()).toSecsSinceEpoch());
            continue;
        }
        const int hour = int((period - dayStart) / 3600);
        const int minute = int((period - dayStart) / 60 % 60);
        if (!hours.isEmpty() && !hours.contains(hour)) {
            skipTo(dayStart + (hour + 1) * 3600);
            continue;
        }
        if (unit < 3600 && !minutes.isEmpty() && !minutes.contains(minute)) {
            skipTo(dayStart + hour * 3600 + (minute + 1) * 60);
            continue;
        }
        set.clear();
        if (unit == 1) {
            if (seconds.isEmpty() || seconds.contains(int((period - dayStart) % 60)))
                set.append(period);
        } else {
            for (int m : fanMinutes) {
                for (int s : fanSeconds)
                    set.append(period + m * 60 + s);
            }
        }
        if (!setPositions.isEmpty()) {
            QList<qint64> picked;
            for (qsizetype i = 0; i < set.size(); ++i) {
                if (listsPosition(setPositions, int(i + 1), int(set.size())))
                    picked.append(set[i]);
            }
            set = picked;
        }
        for (qint64 start : std::as_const(set)) {
            if (start < first)
                continue;
            if (r.count > 0 && ++counted > r.count)
                return;
            if (!take(start))
                return;
        }
        ++k;
    }
}

// The starts of a repeating event in the window, less nothing yet: exceptions come later.
QList<QDateTime> ruleStarts(icalcomponent *c, const EventTemplate &t, const QDateTime &windowStart,
                            const QDateTime &windowEnd, const QTimeZone &local, const QDeadlineTimer &deadline)
{
    QList<QDateTime> starts;
    icalproperty *rule = icalcomponent_get_first_property(c, ICAL_RRULE_PROPERTY);
    if (!rule)
        return {t.event.start};
    const icalrecurrencetype recurrence = icalproperty_get_rrule(rule);
    if (recurrence.freq == ICAL_NO_RECURRENCE)
        return {t.event.start};

    const PropertyTime dtstart = propertyTime(icalcomponent_get_first_property(c, ICAL_DTSTART_PROPERTY), c);
    // Rules without a count may jump close to the window; one of the event's length before it,
    // so an occurrence that started earlier and still runs is found.
    const qint64 reach = t.event.allDay ? t.durationDays * 86400 : t.durationSecs;
    const QDateTime from = windowStart.addSecs(-reach - 86400);
    icaltimetype fromWall = toIcal(from, t.kind, local);
    fromWall.zone = nullptr;
    Budget budget{deadline};
    // The first instant past the rule's end (a day's end when it ends on a day).
    std::optional<QDateTime> until;
    if (!icaltime_is_null_time(recurrence.until)) {
        until = instant(recurrence.until, local);
        if (until && recurrence.until.is_date)
            until = until->addDays(1);
    }
    // One candidate start in wall-clock fields: false once the rest can only lie after the window
    // or the rule's end (which libical looks after itself).
    const auto take = [&](icaltimetype next, bool checkUntil) {
        // Far before the window (a counted rule from long ago): skipped without converting,
        // comparing wall-clock fields in the rule's own zone.
        icaltimetype wall = next;
        wall.zone = nullptr;
        if (icaltime_compare(wall, fromWall) < 0)
            return true;
        const std::optional<QDateTime> at = toDateTime(next, t.kind, local);
        if (!at || *at >= windowEnd)
            return false;
        if (checkUntil && until && (recurrence.until.is_date ? *at >= *until : *at > *until))
            return false;
        // Occurrences over before the window do not count against the limit.
        if (!overlaps(occurrence(t, *at, local), windowStart, windowEnd))
            return true;
        starts.append(*at);
        return starts.size() < maxOccurrences;
    };

    // A rule libical cannot follow stands for its first occurrence only.
    icalrecur_iterator *it = icalrecur_iterator_new(recurrence, dtstart.value);
    if (!it)
        return {t.event.start};
    const auto freeIterator = qScopeGuard([&] { icalrecur_iterator_free(it); });
    // Days and months of another calendar scale than ours are not checked here.
    const bool gregorian = !recurrence.rscale || !*recurrence.rscale || qstricmp(recurrence.rscale, "GREGORIAN") == 0;
    if (recurrence.freq == ICAL_SECONDLY_RECURRENCE || recurrence.freq == ICAL_MINUTELY_RECURRENCE
        || recurrence.freq == ICAL_HOURLY_RECURRENCE) {
        if (!gregorian)
            return {t.event.start};
        // Steps of a second are many: these begin a few hours, not a day, before the window.
        const qint64 near = wallSeconds(toIcal(windowStart.addSecs(-reach), t.kind, local)) - 3 * 3600;
        subDailyStarts(recurrence, dtstart.value, near, budget, [&](qint64 wall) {
            icaltimetype next = wallFields(wall);
            next.zone = dtstart.value.zone;
            return take(next, true);
        });
        return starts;
    }

    // A rule that fires on no day near the window (the 30th of February) is not handed to
    // libical, which would look for its next day up to centuries ahead.
    const icaltimetype toWall = toIcal(windowEnd, t.kind, local);
    if (gregorian && !DayFilter(recurrence).matchesAny(QDate(fromWall.year, fromWall.month, fromWall.day).addDays(-1),
                                          QDate(toWall.year, toWall.month, toWall.day).addDays(1)))
        return starts;

    if (recurrence.count == 0 && from > t.event.start)
        icalrecur_iterator_set_start(it, toIcal(from, t.kind, local));
    while (!budget.spent()) {
        const icaltimetype next = icalrecur_iterator_next(it);
        if (icaltime_is_null_time(next) || !take(next, false))
            break;
    }
    return starts;
}

// Moved or changed occurrences of events, by UID: the instant each replaces.
QHash<QString, DateSet> overriddenStarts(const QList<icalcomponent *> &vevents, const QString &fallbackUid,
                                         const QTimeZone &local)
{
    QHash<QString, DateSet> map;
    for (icalcomponent *c : vevents) {
        icalproperty *p = icalcomponent_get_first_property(c, ICAL_RECURRENCEID_PROPERTY);
        if (!p)
            continue;
        const PropertyTime t = propertyTime(p, c);
        if (const std::optional<QDateTime> at = toDateTime(t.value, t.kind, local)) {
            DateSet &set = map[uidOf(c, fallbackUid)];
            if (t.kind.date)
                set.days.insert(at->date());
            else
                set.instants.insert(at->toSecsSinceEpoch());
        }
    }
    return map;
}

} // namespace

QList<CalendarEvent> events(const QByteArray &ics, const QDateTime &windowStart, const QDateTime &windowEnd,
                            const QString &fallbackUid, const CalendarInfo &calendar, const QTimeZone &local,
                            int timeLimitMs)
{
    const Component root = parse(ics);
    return root ? events(root.get(), windowStart, windowEnd, fallbackUid, calendar, local, timeLimitMs)
                : QList<CalendarEvent>();
}

QList<CalendarEvent> events(icalcomponent *vcalendar, const QDateTime &windowStart, const QDateTime &windowEnd,
                            const QString &fallbackUid, const CalendarInfo &calendar, const QTimeZone &local,
                            int timeLimitMs)
{
    QList<CalendarEvent> out;
    if (!vcalendar || !windowStart.isValid() || !windowEnd.isValid())
        return out;
    const QList<icalcomponent *> vevents = children(vcalendar, ICAL_VEVENT_COMPONENT);
    const QHash<QString, DateSet> overridden = overriddenStarts(vevents, fallbackUid, local);
    // The cap holds per UID: a file may repeat one event's master component many times.
    QHash<QString, int> keptPerUid;
    const QDeadlineTimer deadline(timeLimitMs);

    for (icalcomponent *c : vevents) {
        if (isCancelled(c))
            continue;
        const std::optional<EventTemplate> t = eventTemplate(c, fallbackUid, calendar, local);
        if (!t)
            continue;
        if (icalcomponent_get_first_property(c, ICAL_RECURRENCEID_PROPERTY)) {
            // A single changed occurrence stands as it is.
            const CalendarEvent e = occurrence(*t, t->event.start, local);
            int &kept = keptPerUid[t->event.identifier];
            if (kept < maxOccurrences && overlaps(e, windowStart, windowEnd)) {
                out.append(e);
                ++kept;
            }
            continue;
        }
        QList<QDateTime> starts = ruleStarts(c, *t, windowStart, windowEnd, local, deadline);
        starts += extraDates(c, *t, local);
        const DateSet exceptions = exceptionDates(c, local);
        const DateSet replaced = overridden.value(t->event.identifier);
        QSet<qint64> seen;
        int &kept = keptPerUid[t->event.identifier];
        for (const QDateTime &start : std::as_const(starts)) {
            if (kept >= maxOccurrences)
                break;
            if (exceptions.contains(start) || replaced.contains(start))
                continue;
            if (seen.contains(start.toSecsSinceEpoch()))
                continue;
            seen.insert(start.toSecsSinceEpoch());
            const CalendarEvent e = occurrence(*t, start, local);
            if (overlaps(e, windowStart, windowEnd)) {
                out.append(e);
                ++kept;
            }
        }
    }
    return out;
}

QList<Reminder> openTasks(const QByteArray &ics, const QString &fallbackUid, const CalendarInfo &list,
                          const QTimeZone &local)
{
    QList<Reminder> out;
    const Component root = parse(ics);
    if (!root)
        return out;
    for (icalcomponent *c : children(root.get(), ICAL_VTODO_COMPONENT)) {
        if (std::optional<Reminder> r = openTask(c, fallbackUid, list, local))
            out.append(*r);
    }
    return out;
}

std::optional<Reminder> openTask(icalcomponent *c, const QString &fallbackUid, const CalendarInfo &list,
                                 const QTimeZone &local)
{
    if (!c || icalcomponent_get_first_property(c, ICAL_RECURRENCEID_PROPERTY))
        return std::nullopt;
    if (icalcomponent_get_first_property(c, ICAL_COMPLETED_PROPERTY))
        return std::nullopt;
    if (icalcomponent_get_first_property(c, ICAL_STATUS_PROPERTY)) {
        const icalproperty_status status = icalcomponent_get_status(c);
        if (status == ICAL_STATUS_COMPLETED || status == ICAL_STATUS_CANCELLED)
            return std::nullopt;
    }
    Reminder r;
    r.identifier = uidOf(c, fallbackUid);
    r.title = propertyText(c, ICAL_SUMMARY_PROPERTY);
    r.list = list;
    if (icalproperty *p = icalcomponent_get_first_property(c, ICAL_DUE_PROPERTY)) {
        const PropertyTime due = propertyTime(p, c);
        if (const std::optional<QDateTime> at = toDateTime(due.value, due.kind, local)) {
            r.dueDate = at->date();
            if (!due.kind.date)
                r.dueTime = at->time();
        }
    }
    if (icalproperty *p = icalcomponent_get_first_property(c, ICAL_CREATED_PROPERTY)) {
        const PropertyTime created = propertyTime(p, c);
        r.creationDate = toDateTime(created.value, created.kind, local);
    }
    return r;
}

Kinds kinds(const QByteArray &ics)
{
    Kinds k;
    const Component root = parse(ics);
    if (!root)
        return k;
    k.events = icalcomponent_get_first_component(root.get(), ICAL_VEVENT_COMPONENT) != nullptr;
    k.tasks = icalcomponent_get_first_component(root.get(), ICAL_VTODO_COMPONENT) != nullptr;
    return k;
}

namespace {

icaltimetype utcTime(const QDateTime &when)
{
    return icaltime_from_timet_with_zone(time_t(when.toSecsSinceEpoch()), 0, icaltimezone_get_utc_timezone());
}

QByteArray serialize(icalcomponent *root)
{
    char *s = icalcomponent_as_ical_string_r(root);
    const QByteArray out(s);
    free(s);
    return out;
}

void replaceProperty(icalcomponent *c, icalproperty_kind kind, icalproperty *replacement)
{
    while (icalproperty *old = icalcomponent_get_first_property(c, kind)) {
        icalcomponent_remove_property(c, old);
        icalproperty_free(old);
    }
    icalcomponent_add_property(c, replacement);
}

} // namespace

icalcomponent *newTodo(const QString &uid, const QString &title, const QDateTime &now)
{
    icalcomponent *todo = icalcomponent_new_vtodo();
    const QByteArray uidBytes = uid.toUtf8();
    const QByteArray titleBytes = title.toUtf8();
    icalcomponent_add_property(todo, icalproperty_new_uid(uidBytes.constData()));
    icalcomponent_add_property(todo, icalproperty_new_dtstamp(utcTime(now)));
    icalcomponent_add_property(todo, icalproperty_new_created(utcTime(now)));
    icalcomponent_add_property(todo, icalproperty_new_summary(titleBytes.constData()));
    icalcomponent_add_property(todo, icalproperty_new_status(ICAL_STATUS_NEEDSACTION));
    return todo;
}

void markCompleted(icalcomponent *todo, const QDateTime &now)
{
    replaceProperty(todo, ICAL_STATUS_PROPERTY, icalproperty_new_status(ICAL_STATUS_COMPLETED));
    replaceProperty(todo, ICAL_COMPLETED_PROPERTY, icalproperty_new_completed(utcTime(now)));
    replaceProperty(todo, ICAL_PERCENTCOMPLETE_PROPERTY, icalproperty_new_percentcomplete(100));
}

QByteArray newTask(const QString &uid, const QString &title, const QDateTime &now)
{
    Component root(icalcomponent_new_vcalendar());
    icalcomponent_add_property(root.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(root.get(), icalproperty_new_prodid("-//Tamsel//Tamsel//EN"));
    icalcomponent_add_component(root.get(), newTodo(uid, title, now));
    return serialize(root.get());
}

std::optional<QByteArray> completedTask(const QByteArray &ics, const QString &uid, const QDateTime &now)
{
    const Component root = parse(ics);
    if (!root)
        return std::nullopt;
    const QList<icalcomponent *> todos = children(root.get(), ICAL_VTODO_COMPONENT);
    // The open task of that UID; a copy already completed is not the one meant.
    icalcomponent *task = nullptr;
    for (icalcomponent *c : todos) {
        const std::optional<QString> own = uidText(c);
        const bool matches = uid.isEmpty() ? !own : own == uid;
        if (matches && openTask(c, uid, {}, QTimeZone::utc())) {
            task = c;
            break;
        }
    }
    if (!task && uid.isEmpty() && todos.size() == 1)
        task = todos.first();
    if (!task)
        return std::nullopt;
    markCompleted(task, now);
    return serialize(root.get());
}

std::optional<QDateTime> instant(const icaltimetype &t, const QTimeZone &local)
{
    TimeKind kind;
    kind.date = t.is_date;
    kind.utc = icaltime_is_utc(t);
    kind.zone = kind.utc ? nullptr : t.zone;
    return toDateTime(t, kind, local);
}

std::optional<CalendarEvent> eventFields(icalcomponent *vevent, const QString &fallbackUid,
                                         const CalendarInfo &calendar, const QTimeZone &local)
{
    if (!vevent || isCancelled(vevent))
        return std::nullopt;
    const std::optional<EventTemplate> t = eventTemplate(vevent, fallbackUid, calendar, local);
    if (!t)
        return std::nullopt;
    return occurrence(*t, t->event.start, local);
}

} // namespace IcsCalendar
