#pragma once

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTimeZone>

#include "Platform/IcuText.h"

// Locale-aware date and time texts of the calendar and daily tiles, from ICU. The code picks
// the fields; the locale picks order, separators, hour cycle and calendar. Each function
// formats the wall-clock time of the value it is given, in that value's own time zone.
namespace DateFormats {

// The locale's short time style: "9:30 AM", "09:30".
QString shortTime(const QDateTime &when, const QLocale &locale = QLocale());
// The same for the instant as the clocks of `zone` show it.
QString shortTime(const QDateTime &when, const QTimeZone &zone, const QLocale &locale = QLocale());
// The locale's abbreviated date style, without the time: "Dec 15, 2026".
QString abbreviatedDate(const QDate &date, const QLocale &locale = QLocale());
// Abbreviated weekday: "Tue".
QString abbreviatedWeekday(const QDate &date, const QLocale &locale = QLocale());
// Narrow weekday as it stands alone, one letter in English: "T".
QString narrowWeekday(const QDate &date, const QLocale &locale = QLocale());
// Day of the month with the locale's digits, no leading zero: "5".
QString dayOfMonth(const QDate &date, const QLocale &locale = QLocale());
// Abbreviated month as it stands alone: "Dec".
QString abbreviatedMonth(const QDate &date, const QLocale &locale = QLocale());
// The hour alone, with the day period where the locale uses one: "9 AM", "09".
QString hour(const QDateTime &when, const QLocale &locale = QLocale());
// The hour alone without any day period: "9" in a 12-hour locale, "21" in a 24-hour one.
QString hourWithoutDayPeriod(const QDateTime &when, const QLocale &locale = QLocale());

// Formats with the locale's best pattern for an ICU skeleton ("MMMd", "jmm").
QString withSkeleton(const char *skeleton, const QDateTime &when, const QLocale &locale = QLocale());
// The pattern the locale gives a skeleton, for checks of the field choice.
QString patternFor(const char *skeleton, const QLocale &locale = QLocale());

// `when` as seen from `now`, in the largest unit that is not zero: "2 days ago", "in 3 hours".
QString relative(const QDateTime &when, const QDateTime &now, const QLocale &locale = QLocale());

// Conversions between Qt and ICU.
using IcuText::fromIcu;
using IcuText::icuLocale;
using IcuText::toIcu;

} // namespace DateFormats
