#include <QScopeGuard>
#include <QSignalSpy>
#include <QTimeZone>

#include <gtest/gtest.h>

#include "Support/ClockTicker.h"
#include "Widgets/Countdown/CountdownModel.h"
#include "Widgets/Countdown/CountdownPrefs.h"
#include "harness/TempConfig.h"

namespace {

const QTimeZone berlin("Europe/Berlin");

QDateTime at(int y, int mo, int d, int h, int mi, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), berlin);
}

TEST(Countdown, RemainingText)
{
    struct Case
    {
        QDateTime until;
        QDateTime from;
        const char *text;
    };
    const Case cases[] = {
        {at(2026, 3, 10, 18, 0), at(2026, 3, 10, 15, 30), "2h 30m"},
        {at(2026, 3, 10, 18, 0), at(2026, 3, 10, 18, 0), "Today!"},
        {at(2026, 3, 10, 18, 0), at(2026, 3, 10, 19, 0), "Today!"},
        {at(2026, 3, 10, 12, 0, 20), at(2026, 3, 10, 12, 0), "0h 0m"},
        {at(2026, 3, 11, 9, 0), at(2026, 3, 10, 20, 0), "13h 0m"},
        {at(2026, 3, 11, 21, 0), at(2026, 3, 10, 20, 0), "1 day"},
        // Calendar days, not 24-hour periods.
        {at(2026, 3, 12, 0, 5), at(2026, 3, 10, 23, 50), "2 days"},
        {at(2026, 3, 9, 23, 59), at(2026, 3, 10, 0, 1), "1 day ago"},
        {at(2026, 3, 7, 12, 0), at(2026, 3, 10, 12, 0), "3 days ago"},
        // Across the spring change tomorrow noon is only 23 hours away; in autumn 25.
        {at(2026, 3, 29, 12, 0), at(2026, 3, 28, 12, 0), "23h 0m"},
        {at(2026, 10, 25, 12, 0), at(2026, 10, 24, 12, 0), "1 day"},
        {at(2026, 3, 30, 11, 0), at(2026, 3, 27, 12, 0), "3 days"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(CountdownModel::remaining(c.until, c.from, berlin), QString::fromUtf8(c.text))
            << c.from.toString(Qt::ISODate).toStdString() << " -> " << c.until.toString(Qt::ISODate).toStdString();
    }
}

// The tile's caption is the title, or the date when there is none; clearing removes both, and
// the editor then offers a week from now.
TEST(Countdown, TileFollowsTheStore)
{
    TempConfig config;
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const auto restore = qScopeGuard([&previous] { QLocale::setDefault(previous); });
    CountdownPrefs &prefs = CountdownPrefs::shared();
    QDateTime now = at(2026, 3, 10, 15, 30);
    ClockTicker ticker([&now] { return now; });
    CountdownModel model(&ticker, berlin, false);
    EXPECT_FALSE(model.hasDate());
    EXPECT_EQ(model.pickerDate(), at(2026, 3, 17, 15, 30));

    QSignalSpy changes(&model, &CountdownModel::changed);
    model.setDate(at(2026, 3, 10, 18, 0));
    EXPECT_EQ(prefs.countdownDate(), at(2026, 3, 10, 18, 0));
    EXPECT_TRUE(model.hasDate());
    EXPECT_EQ(model.remainingText(), QStringLiteral("2h 30m"));
    EXPECT_EQ(model.caption(), QStringLiteral("Mar 10, 2026"));
    prefs.setCountdownTitle(QStringLiteral("  "));
    EXPECT_EQ(model.caption(), QStringLiteral("  ")); // blank is not empty

    now = at(2026, 3, 10, 18, 1);
    model.update(now);
    EXPECT_EQ(model.remainingText(), QStringLiteral("Today!"));
    EXPECT_GE(changes.size(), 3);

    model.clear();
    EXPECT_FALSE(prefs.countdownDate());
    EXPECT_TRUE(prefs.countdownTitle().isEmpty());
    EXPECT_FALSE(model.hasDate());
    EXPECT_EQ(model.pickerDate(), at(2026, 3, 17, 18, 1));
}

// In the sample-data mode the tile shows the sample countdown until the user stores a date,
// and the editor opens on what the tile shows.
TEST(Countdown, EditorShowsTheSampleTheTileShows)
{
    TempConfig config;
    CountdownPrefs &prefs = CountdownPrefs::shared();
    QDateTime now = at(2026, 3, 10, 15, 30);
    ClockTicker ticker([&now] { return now; });
    CountdownModel model(&ticker, berlin, true);
    EXPECT_TRUE(model.hasDate());
    EXPECT_EQ(model.caption(), QStringLiteral("Summer vacation"));
    EXPECT_EQ(model.editorTitle(), QStringLiteral("Summer vacation"));
    EXPECT_EQ(model.pickerDate().time(), QTime(9, 0));
    EXPECT_NE(model.pickerDate(), CountdownModel::defaultPickerDate(now, berlin));

    // The user's own countdown replaces the sample in both.
    prefs.setCountdownTitle(QStringLiteral("Launch"));
    model.setDate(at(2026, 4, 1, 12, 0));
    EXPECT_EQ(model.caption(), QStringLiteral("Launch"));
    EXPECT_EQ(model.editorTitle(), QStringLiteral("Launch"));
    EXPECT_EQ(model.pickerDate(), at(2026, 4, 1, 12, 0));
    model.clear();
}

} // namespace
