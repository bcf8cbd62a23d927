/*
 * Tests a countdown timer together with its focus hooks, finish sound, tile text and options
 * check. Time is a member that moves only through advance(), and fakes record which hooks ran and
 * which sounds played, so no test sits through a real countdown. toggle() starts, pauses and
 * resumes, while finish() and reset() end a run. The timer reads its length and hook names from
 * the shared FocusTimerPrefs, which the fixture sets before it creates the timer.
 */
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <cmath>

#include "Support/ClockTicker.h"
#include "Widgets/FocusTimer/FocusTimer.h"
#include "Widgets/FocusTimer/FocusTimerModel.h"
#include "Widgets/FocusTimer/FocusTimerOptionsModel.h"
#include "Widgets/FocusTimer/FocusTimerPrefs.h"
#include "fakes/FakeFocusHook.h"
#include "fakes/FakeSoundPlayer.h"
#include "harness/TempConfig.h"

namespace {

// The timer receives pointers to hook and sound and a lambda that reads now. It is declared last
// so that it is destroyed first, while those are still alive.
class FocusTimerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FocusTimerPrefs &prefs = FocusTimerPrefs::shared();
        prefs.setFocusMinutes(25);
        prefs.setFocusModeEnabled(true);
        prefs.setFocusOnShortcut(QStringLiteral("On"));
        prefs.setFocusOffShortcut(QStringLiteral("Off"));
        timer = std::make_unique<FocusTimer>([this] { return now; }, &hook, &sound);
    }

    void advance(double seconds) { now = now.addMSecs(qint64(seconds * 1000)); }

    TempConfig config;
    QDateTime now = QDateTime(QDate(2026, 3, 10), QTime(9, 0), QTimeZone::utc());
    FakeFocusHook hook;
    FakeSoundPlayer sound;
    std::unique_ptr<FocusTimer> timer;
};

// Every transition with its hook and sound: start, pause keeping the fraction, resume, finish,
// the next start, and a reset while running and while not.
TEST_F(FocusTimerTest, StatesHooksAndSound)
{
    EXPECT_FALSE(timer->isRunning());
    EXPECT_EQ(timer->remaining(now), 1500);

    timer->toggle();
    EXPECT_EQ(timer->endDate(), now.addSecs(1500));
    EXPECT_TRUE(timer->finishTimer().isActive());
    EXPECT_EQ(timer->finishTimer().interval(), 1500000);
    EXPECT_EQ(hook.runs, QStringList{QStringLiteral("On")});

    advance(10.4);
    timer->toggle();
    EXPECT_FALSE(timer->isRunning());
    // 1500 - 10.4 = 1489.6 seconds: the fraction is kept so that repeated pauses do not gain or
    // lose time.
    EXPECT_DOUBLE_EQ(timer->pausedRemaining(), 1489.6);
    EXPECT_FALSE(timer->finishTimer().isActive());
    EXPECT_EQ(hook.runs, (QStringList{QStringLiteral("On"), QStringLiteral("Off")}));

    // The minute spent paused must not count, so the new end lies the full 1489.6 seconds after
    // the moment of resuming.
    advance(60);
    timer->toggle();
    EXPECT_EQ(timer->endDate(), now.addMSecs(1489600));
    EXPECT_EQ(timer->finishTimer().interval(), 1489600);

    // The finish timer's own signal ends the run.
    advance(1489.6);
    // The signal is invoked by name, since waiting for the real timer would take almost 25
    // minutes. The const_cast is needed because invokeMethod wants a non-const object.
    QMetaObject::invokeMethod(const_cast<QTimer *>(&timer->finishTimer()), "timeout");
    EXPECT_FALSE(timer->isRunning());
    EXPECT_EQ(timer->remaining(now), 0);
    EXPECT_EQ(sound.played, QStringList{QString::fromLatin1(FocusTimer::finishSound)});
    EXPECT_EQ(hook.runs.size(), 4);
    EXPECT_EQ(hook.runs.last(), QStringLiteral("Off"));

    // A finished timer starts a whole new run.
    timer->toggle();
    EXPECT_EQ(timer->endDate(), now.addSecs(1500));
    // A menu preset while running stops the run with the off hook and waits.
    timer->chooseLength(45);
    EXPECT_FALSE(timer->isRunning());
    EXPECT_EQ(timer->remaining(now), 2700);
    EXPECT_EQ(hook.runs, (QStringList{"On", "Off", "On", "Off", "On", "Off"}));
    // Not running: no hook.
    timer->chooseLength(5);
    timer->reset();
    EXPECT_EQ(hook.runs.size(), 6);
    // Pausing, choosing a preset and resetting are silent; the sound comes only from the run that
    // reached its end.
    EXPECT_EQ(sound.played.size(), 1);
}

// The tile holds the second tick only while a run counts down: idle or paused, nothing wakes.
TEST_F(FocusTimerTest, TheTileTicksOnlyWhileARunCountsDown)
{
    ClockTicker ticker([this] { return now; });
    FocusTimerModel model(timer.get(), &ticker);
    const auto held = [&] { return ticker.subscribers(ClockTicker::Period::Second); };
    EXPECT_EQ(held(), 0);
    EXPECT_EQ(model.timeText(), QStringLiteral("25:00"));

    timer->toggle();
    EXPECT_EQ(held(), 1);
    advance(61);
    // The tick is sent by hand with the advanced time: 1500 - 61 = 1439 seconds, which is 23:59.
    emit ticker.secondTick(now);
    EXPECT_EQ(model.timeText(), QStringLiteral("23:59"));

    timer->toggle();
    EXPECT_EQ(held(), 0);
    EXPECT_EQ(model.timeText(), QStringLiteral("23:59"));
    timer->toggle();
    timer->finish();
    EXPECT_EQ(held(), 0);
    EXPECT_EQ(model.timeText(), QStringLiteral("0:00"));
}

TEST_F(FocusTimerTest, NoHooksWithFocusModeOff)
{
    FocusTimerPrefs::shared().setFocusModeEnabled(false);
    // Start, pause, resume and finish would run four hooks with focus mode on. The sound does not
    // depend on that setting and still plays once.
    timer->toggle();
    timer->toggle();
    timer->toggle();
    timer->finish();
    EXPECT_TRUE(hook.runs.isEmpty());
    EXPECT_EQ(sound.played.size(), 1);
}

// The popover's start stores the length, held to 1...600, and starts a whole run at once even
// when one is going; a preset only stores and resets.
TEST_F(FocusTimerTest, PopoverStartAgainstMenuPreset)
{
    struct Case
    {
        int typed;
        int stored;
    };
    for (const Case c : {Case{0, 1}, Case{1000, 600}, Case{50, 50}}) {
        // The reset at the end of the previous round ran the off hook, so the record is cleared
        // first.
        hook.runs.clear();
        timer->toggle();
        timer->startWithMinutes(c.typed);
        EXPECT_EQ(FocusTimerPrefs::shared().focusMinutes(), c.stored) << c.typed;
        EXPECT_TRUE(timer->isRunning()) << c.typed;
        EXPECT_EQ(timer->remaining(now), c.stored * 60.0) << c.typed;
        // The first "On" is from toggle(). Starting from the popover then ends that run with "Off"
        // before its own "On", so hooks stay paired.
        EXPECT_EQ(hook.runs, (QStringList{"On", "Off", "On"})) << c.typed;
        timer->reset();
    }
}

TEST(FocusTimerText, PatternFollowsTheRoundedTime)
{
    struct Case
    {
        double seconds;
        const char *text;
    };
    // The time is rounded before the pattern is chosen. 3599.6 becomes 3600 and needs the hour
    // form, where choosing first would give minutes for a full hour; 3599.4 stays at 59:59. 1489.6
    // rounds to 1490, which is 24:50. Negative values and NaN show as zero.
    const Case cases[] = {
        {1500, "25:00"}, {3600, "1:00:00"}, {3599.6, "1:00:00"}, {3599.4, "59:59"}, {36000, "10:00:00"},
        {5400, "1:30:00"}, {3599, "59:59"}, {0.4, "0:00"}, {-3, "0:00"}, {1489.6, "24:50"},
        {std::nan(""), "0:00"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FocusTimer::timeText(c.seconds), QString::fromLatin1(c.text)) << c.seconds;
}

} // namespace

TEST(FocusTimerOptions, ShortcutCheckNamesTheMissingShortcuts)
{
    const QString on = QStringLiteral("Tamsel Focus On");
    const QString off = QStringLiteral("Tamsel Focus Off");
    const struct
    {
        QStringList available;
        QString status;
    } cases[] = {
        {{on, off}, QStringLiteral("✓ Both hooks found")},
        {{QStringLiteral("Other"), on}, QStringLiteral("Missing: Tamsel Focus Off")},
        {{QStringLiteral("tamsel focus on"), off + QLatin1Char(' ')}, QStringLiteral("Missing: Tamsel Focus On, Tamsel Focus Off")},
        {{}, QStringLiteral("Missing: Tamsel Focus On, Tamsel Focus Off")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FocusTimerOptionsModel::shortcutStatusFor(c.available, on, off), c.status);
}

// The check asks the focus hooks which names would run.
TEST(FocusTimerOptions, CheckAsksTheFocusHooks)
{
    TempConfig config;
    FakeFocusHook hook;
    FocusHook::setShared(&hook);
    // The guard is declared after the hook, so the shared pointer is cleared before the fake it
    // points to is destroyed, even if the test ends early.
    const auto restore = qScopeGuard([] { FocusHook::setShared(nullptr); });
    FocusTimerPrefs::shared().setFocusOnShortcut(QStringLiteral("Tamsel Focus On"));
    FocusTimerPrefs::shared().setFocusOffShortcut(QStringLiteral("Deep Work Off"));
    hook.available = {QStringLiteral("Tamsel Focus On"), QStringLiteral("Tamsel Focus Off")};
    FocusTimerOptionsModel model;
    model.checkShortcuts();
    // The answer may arrive later through the event loop, so the test waits for a status that is
    // not empty.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !model.shortcutStatus().isEmpty(); }, 5000));
    // Only the configured names are looked up; the other off shortcut being available does not
    // help.
    EXPECT_EQ(model.shortcutStatus(), QStringLiteral("Missing: Deep Work Off"));
    FocusTimerPrefs::shared().setFocusOffShortcut(QStringLiteral("Tamsel Focus Off"));
}
