#include "Widgets/DotProgress/DotProgressModel.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <unicode/numfmt.h>

#include "Support/DateFormats.h"
#include "Widgets/DotProgress/DotProgressDemo.h"
#include "Widgets/DotProgress/DotProgressPrefs.h"

namespace {

double fractionOf(const QDateTime &at, const QDateTime &start, const QDateTime &end)
{
    const qint64 length = start.msecsTo(end);
    if (length <= 0)
        return 0;
    return std::clamp(double(start.msecsTo(at)) / double(length), 0.0, 1.0);
}

// The day of year `year` that a birthday falls on; a day the year lacks (29 February) falls on
// the next day that exists.
QDate birthdayIn(int year, int month, int day)
{
    const QDate exact(year, month, day);
    return exact.isValid() ? exact : QDate(year, month, 1).addDays(day - 1);
}

// Whole years from `from` to `to`: the most that can be added to `from` without passing `to`.
int wholeYears(const QDateTime &from, const QDateTime &to)
{
    int years = to.date().year() - from.date().year();
    while (years > 0 && from.addYears(years) > to)
        --years;
    while (years < 0 && from.addYears(years) < to)
        ++years;
    return std::max(years, 0);
}

// A fraction as a whole percentage in the user's locale: "42%", "42 %".
QString percent(double fraction)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> format(
        icu::NumberFormat::createPercentInstance(DateFormats::icuLocale(QLocale()), status));
    if (U_FAILURE(status) || !format)
        return {};
    format->setMaximumFractionDigits(0);
    icu::UnicodeString out;
    format->format(std::isfinite(fraction) ? fraction : 0.0, out);
    return DateFormats::fromIcu(out);
}

} // namespace

DotProgressModel::DotProgressModel(QObject *parent)
    : DotProgressModel(&ClockTicker::shared(), QTimeZone::systemTimeZone(), Demo::isOn(), parent)
{
}

DotProgressModel::DotProgressModel(ClockTicker *ticker, const QTimeZone &zone, bool samples, QObject *parent)
    : MinuteTickedModel(ticker, zone, parent)
    , m_samples(samples)
{
    connect(&DotProgressPrefs::shared(), &DotProgressPrefs::birthdayChanged, this, [this] {
        refresh();
        emit changed(); // the editor's date follows even when the dots don't move
    });
    startTicking();
}

DotProgressInfo DotProgressModel::progress(Period period, const QDateTime &at, const QTimeZone &zone)
{
    const QDateTime local = at.toTimeZone(zone);
    const QDate today = local.date();
    DotProgressInfo info;
    QDateTime start;
    QDateTime end;
    switch (period) {
    case Period::year: {
        const QDate first(today.year(), 1, 1);
        start = first.startOfDay(zone);
        end = first.addYears(1).startOfDay(zone);
        const qint64 d = first.daysTo(today);
        info.total = 52;
        info.done = int(std::min<qint64>(d / 7, 51));
        info.columns = 13;
        info.dotSize = 6;
        info.title = DateFormats::withSkeleton("y", local);
        //: %1 is the week's number in the year.
        info.help = tr("Week %1 of 52").arg(info.done + 1);
        break;
    }
    case Period::month: {
        const QDate first(today.year(), today.month(), 1);
        start = first.startOfDay(zone);
        end = first.addMonths(1).startOfDay(zone);
        info.total = today.daysInMonth() > 0 ? today.daysInMonth() : 30;
        info.done = today.day() - 1;
        info.columns = 11;
        info.dotSize = 7;
        info.title = DateFormats::withSkeleton("LLLL", local);
        //: %1 is the day's number in the month, %2 how many days the month has.
        info.help = tr("Day %1 of %2").arg(today.day()).arg(info.total);
        break;
    }
    case Period::day:
        start = today.startOfDay(zone);
        end = today.addDays(1).startOfDay(zone);
        info.total = 24;
        info.done = local.time().hour();
        info.columns = 12;
        info.dotSize = 8;
        info.title = tr("Today");
        //: %1 is the hour's number in the day.
        info.help = tr("Hour %1 of 24").arg(info.done + 1);
        break;
    }
    if (!start.isValid() || !end.isValid()) {
        start = at;
        end = at.addSecs(1);
    }
    info.fraction = fractionOf(at, start, end);
    info.spacing = 3;
    return info;
}

DotProgressInfo DotProgressModel::yourYear(const QDateTime &birthday, const QDateTime &at, const QTimeZone &zone)
{
    const QDate born = birthday.toTimeZone(zone).date();
    const QDate today = at.toTimeZone(zone).date();
    const int month = born.month();
    const int day = born.day();

    QDate last = birthdayIn(today.year(), month, day);
    if (last > today)
        last = birthdayIn(today.year() - 1, month, day);
    if (!last.isValid())
        last = today;
    QDate next = birthdayIn(last.year(), month, day);
    if (next <= last)
        next = birthdayIn(last.year() + 1, month, day);

    const QDateTime lastStart = last.startOfDay(zone);
    QDateTime nextStart = next.isValid() ? next.startOfDay(zone) : QDateTime();
    if (!nextStart.isValid())
        nextStart = lastStart.addSecs(31536000);

    const qint64 daysSince = last.daysTo(today);
    const int week = int(std::clamp<qint64>(daysSince / 7, 0, 51));
    const qint64 daysTo = last == today ? 0 : today.daysTo(next);

    DotProgressInfo info;
    //: %1 is the user's age in years, a bare number.
    info.title = tr("Your year · %1").arg(wholeYears(birthday, at));
    info.total = 52;
    info.done = week;
    info.columns = 13;
    info.dotSize = 6;
    info.spacing = 3;
    info.fraction = fractionOf(at, lastStart, nextStart);
    //: %1 is the week's number since the user's last birthday.
    info.help = daysTo == 0 ? tr("Week %1 of your year · Happy birthday!").arg(week + 1)
                            //: %1 is the week's number since the user's last birthday; %n the days until the next one.
                            : tr("Week %1 of your year · %n days to your birthday", nullptr, int(daysTo)).arg(week + 1);
    return info;
}

void DotProgressModel::setPeriod(const QString &period)
{
    if (period == m_period)
        return;
    m_period = period;
    refresh();
}

QString DotProgressModel::percentText() const
{
    return m_info ? percent(m_info->fraction) : QString();
}

std::optional<QDateTime> DotProgressModel::shownBirthday() const
{
    std::optional<QDateTime> birthday = DotProgressPrefs::shared().birthday();
    if (!birthday && m_samples)
        birthday = Demo::birthday();
    return birthday;
}

// The editor opens on the birthday the tile counts from, the sample's too.
QDateTime DotProgressModel::birthdayPickerDate() const
{
    if (const auto shown = shownBirthday())
        return *shown;
    return QDate(1990, 1, 1).startOfDay(zone());
}

void DotProgressModel::setBirthday(const QDateTime &date)
{
    if (!date.isValid())
        return;
    DotProgressPrefs::shared().setBirthday(date.toTimeZone(zone()).date().startOfDay(zone()));
}

void DotProgressModel::clearBirthday()
{
    DotProgressPrefs::shared().setBirthday(std::nullopt);
}

void DotProgressModel::refresh()
{
    std::optional<DotProgressInfo> info;
    if (m_period == QLatin1String("yourYear")) {
        if (const std::optional<QDateTime> birthday = shownBirthday())
            info = yourYear(*birthday, now(), zone());
    } else if (m_period == QLatin1String("month")) {
        info = progress(Period::month, now(), zone());
    } else if (m_period == QLatin1String("day")) {
        info = progress(Period::day, now(), zone());
    } else {
        info = progress(Period::year, now(), zone());
    }
    if (info == m_info)
        return;
    m_info = info;
    emit changed();
}
