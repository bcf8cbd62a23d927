#include <QDateTime>
#include <QTimeZone>

#include <gtest/gtest.h>

#include "Support/ClockFormats.h"

namespace {

// Tuesday 15 December, 21:05, formatted in UTC so the machine's zone does not matter.
const QDateTime kEvening(QDate(2026, 12, 15), QTime(21, 5, 42), QTimeZone::utc());

TEST(ClockFormats, TwelveHourLocaleDropsTheMarker)
{
    const ClockFormats f(QLocale(QLocale::English, QLocale::UnitedStates), "UTC");
    const std::pair<ClockFormats::Text, const char *> cases[] = {
        {ClockFormats::ClockTime, "09:05"},
        {ClockFormats::ClockDateLine, "Tue, Dec 15"},
        {ClockFormats::FlipTime, "9:05"},
        {ClockFormats::DateWeekday, "TUE"},
        {ClockFormats::DateDay, "15"},
        {ClockFormats::DateMonth, "Dec"},
        {ClockFormats::AnalogWeekday, "Tuesday"},
        {ClockFormats::AnalogDate, "Dec 15"},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(f.format(text, kEvening), QString::fromUtf8(expected)) << int(text);
    // Morning and midnight keep the two-digit 12-hour form.
    EXPECT_EQ(f.format(ClockFormats::ClockTime, kEvening.addSecs(-12 * 3600)), QStringLiteral("09:05"));
    EXPECT_EQ(f.format(ClockFormats::FlipTime, QDateTime(QDate(2026, 12, 15), QTime(0, 7), QTimeZone::utc())),
              QStringLiteral("12:07"));
}

TEST(ClockFormats, TwentyFourHourLocalesKeepTheirCycle)
{
    for (const QLocale &locale : {QLocale(QLocale::German, QLocale::Germany),
                                  QLocale(QLocale::English, QLocale::UnitedKingdom),
                                  QLocale(QLocale::French, QLocale::France)}) {
        const ClockFormats f(locale, "UTC");
        EXPECT_EQ(f.format(ClockFormats::ClockTime, kEvening), QStringLiteral("21:05")) << locale.name().toStdString();
        EXPECT_EQ(f.format(ClockFormats::FlipTime, kEvening), QStringLiteral("21:05")) << locale.name().toStdString();
        EXPECT_EQ(f.format(ClockFormats::DateDay, kEvening), QStringLiteral("15"));
    }
    const ClockFormats de(QLocale(QLocale::German, QLocale::Germany), "UTC");
    EXPECT_EQ(de.format(ClockFormats::AnalogWeekday, kEvening), QStringLiteral("Dienstag"));
    EXPECT_EQ(de.format(ClockFormats::AnalogDate, kEvening), QStringLiteral("15. Dez."));
}

// Locales that put the marker first, or glue it to the hour, lose it just as cleanly.
TEST(ClockFormats, MarkerFirstLocales)
{
    for (const QLocale &locale : {QLocale(QLocale::Korean, QLocale::SouthKorea),
                                  QLocale(QLocale::Chinese, QLocale::Taiwan)}) {
        const ClockFormats f(locale, "UTC");
        EXPECT_EQ(f.format(ClockFormats::ClockTime, kEvening), QStringLiteral("09:05")) << locale.name().toStdString();
        EXPECT_EQ(f.format(ClockFormats::FlipTime, kEvening), QStringLiteral("9:05")) << locale.name().toStdString();
    }
}

TEST(ClockFormats, DayPeriodRemoval)
{
    const std::pair<const char *, const char *> cases[] = {
        {"h:mm a", "h:mm"},
        {"a h:mm", "h:mm"},
        {"ah:mm", "h:mm"},
        {"Bh:mm", "h:mm"},
        {"h:mm\u202Fa", "h:mm"},
        {"HH:mm", "HH:mm"},
        {"HH 'h' mm", "HH 'h' mm"},
        // A quoted letter is text, not a field.
        {"h 'at' mm a", "h 'at' mm"},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(ClockFormats::withoutDayPeriod(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}

TEST(ClockFormats, TimeZoneIsApplied)
{
    const ClockFormats tokyo(QLocale(QLocale::German, QLocale::Germany), "Asia/Tokyo");
    EXPECT_EQ(tokyo.format(ClockFormats::ClockTime, kEvening), QStringLiteral("06:05"));
    EXPECT_EQ(tokyo.format(ClockFormats::DateDay, kEvening), QStringLiteral("16"));
}

} // namespace
