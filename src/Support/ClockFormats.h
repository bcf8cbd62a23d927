#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QLocale>
#include <QString>

#include <array>
#include <memory>

#include <unicode/uversion.h>

U_NAMESPACE_BEGIN
class SimpleDateFormat;
U_NAMESPACE_END

// The texts of the clock and date tiles. The code picks the fields and their widths; the
// locale picks order, separators and hour cycle (the AM/PM marker is always dropped).
class ClockFormats
{
public:
    enum Text {
        ClockTime,     // two-digit hour in the locale's cycle, two-digit minute: "09:05"
        ClockDateLine, // abbreviated weekday, abbreviated month, day: "Tue, Dec 15"
        FlipTime,      // hour with the locale's default digits, two-digit minute: "9:05"
        DateWeekday,   // abbreviated weekday in upper case: "TUE"
        DateDay,       // day number: "15"
        DateMonth,     // abbreviated month: "Dec"
        AnalogWeekday, // full weekday: "Tuesday"
        AnalogDate,    // day and abbreviated month: "Dec 15"
        TextCount
    };

    // An empty zone means the system's own time zone.
    explicit ClockFormats(const QLocale &locale = QLocale(), const QByteArray &ianaZone = {});
    ~ClockFormats();
    ClockFormats(const ClockFormats &) = delete;
    ClockFormats &operator=(const ClockFormats &) = delete;

    QString format(Text text, const QDateTime &when) const;
    // The ICU pattern behind a text, for checks of the field choice.
    QString pattern(Text text) const;

    // The formats of the process locale, built once per locale.
    static const ClockFormats &current();

    // Drops the AM/PM and day-period fields and the blank that joined them to the rest.
    static QString withoutDayPeriod(const QString &pattern);

private:
    QLocale m_locale;
    std::array<std::unique_ptr<icu::SimpleDateFormat>, TextCount> m_formats;
    std::array<QString, TextCount> m_patterns;
};
