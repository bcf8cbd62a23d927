/*
 * Checks the numbers and texts behind a grid of dots that shows how much of a year, month, day or
 * birthday year has passed. Two table tests call the model's static functions with a fixed moment
 * and zone. Two more build a model object on a ClockTicker whose time is a local variable. Those
 * two share the DotProgressPrefs instance, so they clear its birthday before building the model.
 */
#include <QScopeGuard>
#include <QTimeZone>

#include <gtest/gtest.h>

#include "Support/ClockTicker.h"
#include "Widgets/DotProgress/DotProgressDemo.h"
#include "Widgets/DotProgress/DotProgressModel.h"
#include "Widgets/DotProgress/DotProgressPrefs.h"
#include "harness/TempConfig.h"

namespace {

const QTimeZone berlin("Europe/Berlin");

QDateTime at(int y, int mo, int d, int h = 0, int mi = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi), berlin);
}

// m_locale is default-constructed with the fixture, before SetUp runs, so it holds the default
// locale in force until then. TearDown puts it back; without that the US English setting, needed
// for titles such as "February", would leak into later tests of the process.
class DotProgress : public ::testing::Test
{
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override { QLocale::setDefault(m_locale); }

private:
    QLocale m_locale;
};

TEST_F(DotProgress, Periods)
{
    using P = DotProgressModel::Period;
    struct Case
    {
        P period;
        QDateTime when;
        int total, done, columns;
        double dotSize, fraction;
        const char *title;
        const char *help;
    };
    // done counts finished dots, so the help text names dot done + 1. 31 December is day 365 or
    // 366, past 52 whole weeks (364 days), yet still belongs to week 52. Noon on that day in 2026
    // gives 364.5 / 365 = 0.9986. On the spring change day done follows the wall clock (12), while
    // the fraction follows elapsed hours.
    const Case cases[] = {
        {P::year, at(2026, 1, 1), 52, 0, 13, 6, 0, "2026", "Week 1 of 52"},
        {P::year, at(2026, 12, 31, 12), 52, 51, 13, 6, 0.9986, "2026", "Week 52 of 52"},
        {P::year, at(2024, 12, 31, 12), 52, 51, 13, 6, 0.9986, "2024", "Week 52 of 52"},
        {P::month, at(2026, 2, 28, 12), 28, 27, 11, 7, 0.9821, "February", "Day 28 of 28"},
        {P::month, at(2024, 2, 1), 29, 0, 11, 7, 0, "February", "Day 1 of 29"},
        {P::day, at(2026, 5, 4, 23, 30), 24, 23, 12, 8, 0.9792, "Today", "Hour 24 of 24"},
        // The spring change day has 23 hours: noon is 11 of them.
        {P::day, at(2026, 3, 29, 12), 24, 12, 12, 8, 11.0 / 23, "Today", "Hour 13 of 24"},
    };
    for (const Case &c : cases) {
        const DotProgressInfo info = DotProgressModel::progress(c.period, c.when, berlin);
        const std::string when = c.when.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(info.total, c.total) << when;
        EXPECT_EQ(info.done, c.done) << when;
        EXPECT_EQ(info.columns, c.columns) << when;
        EXPECT_EQ(info.dotSize, c.dotSize) << when;
        EXPECT_EQ(info.spacing, 3) << when;
        EXPECT_NEAR(info.fraction, c.fraction, 0.0001) << when;
        EXPECT_EQ(info.title, QString::fromUtf8(c.title)) << when;
        EXPECT_EQ(info.help, QString::fromUtf8(c.help)) << when;
    }
}

TEST_F(DotProgress, YourYear)
{
    struct Case
    {
        QDateTime birthday;
        QDateTime when;
        int done;
        const char *title;
        const char *help;
        double fraction;
    };
    const QDateTime may10 = at(1990, 5, 10);
    const QDateTime leapDay = at(2000, 2, 29);
    // The span runs from the last birthday to the next. Noon on 24 May is 14.5 days after 10 May:
    // two whole weeks are done and 14.5 / 365 = 0.0397. For the leap-day birthday, 27 February
    // 2025 at 10:00 lies 364.42 days into a 366-day span, which gives 0.9957, and the age stays 24
    // until 1 March.
    const Case cases[] = {
        {may10, at(2026, 5, 10, 15), 0, "Your year · 36", "Week 1 of your year · Happy birthday!", 0.0017},
        {may10, at(2026, 5, 9, 12), 51, "Your year · 35", "Week 52 of your year · 1 days to your birthday", 0.9986},
        {may10, at(2026, 5, 24, 12), 2, "Your year · 36", "Week 3 of your year · 351 days to your birthday", 0.0397},
        // In a common year a 29 February birthday falls on 1 March.
        {leapDay, at(2025, 3, 1, 10), 0, "Your year · 25", "Week 1 of your year · Happy birthday!", 0.0011},
        {leapDay, at(2025, 2, 27, 10), 51, "Your year · 24", "Week 52 of your year · 2 days to your birthday", 0.9957},
        {leapDay, at(2024, 2, 29, 10), 0, "Your year · 24", "Week 1 of your year · Happy birthday!", 0.0011},
    };
    for (const Case &c : cases) {
        const DotProgressInfo info = DotProgressModel::yourYear(c.birthday, c.when, berlin);
        const std::string when = c.when.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(info.total, 52) << when;
        EXPECT_EQ(info.columns, 13) << when;
        EXPECT_EQ(info.done, c.done) << when;
        EXPECT_EQ(info.title, QString::fromUtf8(c.title)) << when;
        EXPECT_EQ(info.help, QString::fromUtf8(c.help)) << when;
        EXPECT_NEAR(info.fraction, c.fraction, 0.0001) << when;
    }
}

// Without a birthday the tile prompts; the editor stores the picked day and clears it.
TEST_F(DotProgress, BirthdayEditing)
{
    TempConfig config;
    DotProgressPrefs &prefs = DotProgressPrefs::shared();
    prefs.setBirthday(std::nullopt);
    QDateTime now = at(2026, 5, 24, 12);
    ClockTicker ticker([&now] { return now; });
    DotProgressModel model(&ticker, berlin, false);
    model.setPeriod(QStringLiteral("yourYear"));
    EXPECT_FALSE(model.hasInfo());
    EXPECT_EQ(model.birthdayPickerDate(), at(1990, 1, 1));

    model.setBirthday(at(1990, 5, 10, 17, 45));
    // The time of day is dropped: 17:45 goes in and midnight in Berlin comes out.
    EXPECT_EQ(prefs.birthday(), at(1990, 5, 10));
    EXPECT_TRUE(model.hasInfo());
    EXPECT_EQ(model.done(), 2);
    // 14.5 of 365 days is 3.97 percent, shown rounded.
    EXPECT_EQ(model.percentText(), QStringLiteral("4%"));

    model.clearBirthday();
    EXPECT_FALSE(prefs.birthday());
    EXPECT_FALSE(model.hasInfo());
}

// In the sample-data mode the tile counts from the sample birthday and the editor opens on it;
// a stored birthday wins over the sample in both.
TEST_F(DotProgress, SampleBirthdayInTileAndEditor)
{
    TempConfig config;
    DotProgressPrefs &prefs = DotProgressPrefs::shared();
    prefs.setBirthday(std::nullopt);
    QDateTime now = at(2026, 5, 24, 12);
    ClockTicker ticker([&now] { return now; });
    DotProgressModel model(&ticker, berlin, true);
    model.setPeriod(QStringLiteral("yourYear"));
    ASSERT_TRUE(Demo::birthday());
    // 388 months back is 32 years and 4 months before the sample's first use.
    EXPECT_EQ(*Demo::birthday(), Demo::firstUse().addMonths(-388));
    EXPECT_TRUE(model.hasInfo());
    EXPECT_EQ(model.birthdayPickerDate(), *Demo::birthday());

    model.setBirthday(at(1990, 5, 10));
    EXPECT_EQ(model.birthdayPickerDate(), at(1990, 5, 10));
    EXPECT_EQ(model.done(), 2);
    // The preferences object is shared, so the birthday must not stay behind for other tests.
    prefs.setBirthday(std::nullopt);
}

} // namespace
