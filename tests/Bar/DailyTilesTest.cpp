/*
 * Drives the small daily tiles as a user would: a QML tile is loaded into a window, clicked and
 * typed into with synthetic events, and the result is read from the shared preferences, timers and
 * recorder behind it. Popovers open in windows of their own, found through PopoverHost by the item
 * they are anchored to. Those shared objects outlive a single test, so each test or the fixture
 * first puts back the state it relies on.
 */
#include <QClipboard>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "Bar/BarViewFixture.h"
#include "Bar/MenuPopup.h"
#include "Bar/PopoverHost.h"
#include "Bar/TileMenu.h"
#include "Widgets/Countdown/CountdownPrefs.h"
#include "Widgets/DotProgress/DotProgressPrefs.h"
#include "Widgets/FocusTimer/FocusTimer.h"
#include "Widgets/FocusTimer/FocusTimerPrefs.h"
#include "Widgets/Habits/HabitsPrefs.h"
#include "Widgets/QRCode/QRCodeView.h"
#include "Widgets/Stopwatch/Stopwatch.h"
#include "Widgets/VoiceMemo/VoiceMemoRecorder.h"
#include "fakes/FakeFocusHook.h"
#include "fakes/FakeSoundPlayer.h"
#include "harness/TempConfig.h"

namespace {

// Clicks the middle of an item, mapped to the scene because the event goes to the window, not to
// the item. A null item fails the test, but the assertion leaves just this helper, so callers
// check the pointers they go on using.
void click(QQuickItem *item, Qt::MouseButton button = Qt::LeftButton)
{
    ASSERT_TRUE(item);
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(item->window(), button, {}, centre.toPoint());
}

// Keys go to the window, so they land in whichever item has the focus there.
void type(QWindow *window, const char *text)
{
    for (const char *c = text; *c; ++c)
        QTest::keyClick(window, *c);
}

// The content of the popover open for `anchor`, once its window is active for typing.
QQuickItem *popover(QQuickItem *anchor)
{
    QQuickWindow *window = PopoverHost::shared().windowFor(anchor);
    if (!window)
        return nullptr;
    // Typed keys need an active window with a focused field.
    window->requestActivate();
    QTest::qWaitForWindowActive(window, 2000);
    // value(0) gives null for an empty window, which callers catch with ASSERT_TRUE.
    return window->contentItem()->childItems().value(0);
}

// Members are destroyed in reverse order, so the tile and its window go before the temporary
// configuration they may still use.
class DailyTiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The tests expect an editor without a date or title, a tile without habits and no
        // birthday, whatever ran before.
        CountdownPrefs::shared().setCountdownDate(std::nullopt);
        CountdownPrefs::shared().setCountdownTitle(QString());
        HabitsPrefs::shared().setHabits({});
        DotProgressPrefs::shared().setBirthday(std::nullopt);
    }
    // Runs before the members are destroyed, so popovers close while their anchor items still
    // exist.
    void TearDown() override { PopoverHost::shared().closeAll(); }

    TempConfig config;
    QuickFixture f;
};

// A click opens the editor; typing stores the title, a day of the calendar the date (at the
// shown time), and "Clear Countdown" removes both.
TEST_F(DailyTiles, CountdownEditor)
{
    QQuickItem *tile = f.load("CountdownWidget { }");
    click(tile);
    QQuickItem *editor = popover(tile);
    ASSERT_TRUE(editor);
    // Nothing is clicked first: the title field has to take the focus when the editor opens.
    type(editor->window(), "Trip");
    EXPECT_EQ(CountdownPrefs::shared().countdownTitle(), QStringLiteral("Trip"));

    QQuickItem *clear = QuickFixture::find(editor, QStringLiteral("clearButton"));
    ASSERT_TRUE(clear);
    // The title is already stored here, so a title alone does not bring out the button; a date
    // does.
    EXPECT_FALSE(clear->isVisible());
    click(QuickFixture::find(editor, QStringLiteral("dateButton")));
    // The calendar is expected to open on the day a week ahead. The pick is the first of that
    // month, or the second if that day is the first, so it always differs from the shown one: 10
    // March gives 1 March, 1 April gives 2 April.
    const QDateTime week = QDateTime::currentDateTime().addDays(7);
    const QDate pick(week.date().year(), week.date().month(), week.date().day() == 1 ? 2 : 1);
    // The calendar has to be laid out before a day has a position to click.
    f.settle();
    click(QuickFixture::find(editor, QStringLiteral("day-%1-%2-%3").arg(pick.year()).arg(pick.month()).arg(pick.day())));
    ASSERT_TRUE(CountdownPrefs::shared().countdownDate());
    EXPECT_EQ(CountdownPrefs::shared().countdownDate()->date(), pick);
    // The picked day replaces the date alone; the hour is still that of the default.
    EXPECT_EQ(CountdownPrefs::shared().countdownDate()->time().hour(), week.time().hour());
    f.settle();
    EXPECT_TRUE(clear->isVisible());
    click(clear);
    EXPECT_FALSE(CountdownPrefs::shared().countdownDate());
    EXPECT_TRUE(CountdownPrefs::shared().countdownTitle().isEmpty());
}

// With no habits a click opens the editor; Return adds the trimmed name and empties the field;
// today's dot marks the day; the menu opens the editor once habits exist.
TEST_F(DailyTiles, HabitsTileAndEditor)
{
    QQuickItem *tile = f.load("HabitsWidget { }");
    click(tile);
    QQuickItem *editor = popover(tile);
    ASSERT_TRUE(editor);
    QQuickItem *add = QuickFixture::find(editor, QStringLiteral("addButton"));
    QQuickItem *name = QuickFixture::find(editor, QStringLiteral("nameField"));
    ASSERT_TRUE(add && name);
    type(editor->window(), "   ");
    EXPECT_FALSE(add->isEnabled());
    // Set as a property because typing sends plain chars. The no-break space, the ideographic
    // space and the tab must all be trimmed, leaving "Read".
    name->setProperty("text", QStringLiteral("\u00A0 Read\u3000\t"));
    EXPECT_TRUE(add->isEnabled());
    QTest::keyClick(editor->window(), Qt::Key_Return);
    ASSERT_EQ(HabitsPrefs::shared().habits().size(), 1);
    EXPECT_EQ(HabitsPrefs::shared().habits().at(0).name, QStringLiteral("Read"));
    EXPECT_TRUE(name->property("text").toString().isEmpty());
    // An open editor would hide whether the next click opens one.
    PopoverHost::shared().closeAll();

    // With habits, a click on the tile beside the dots opens nothing.
    f.settle();
    QTest::mouseClick(f.window.get(), Qt::LeftButton, {}, tile->mapToScene(QPointF(14, 10)).toPoint());
    EXPECT_FALSE(PopoverHost::shared().isOpen(tile));
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    // Dots are named after habit and ISO day, as in "dot-Read-2026-03-10". They are looked up
    // through the visual tree, since repeater items have no QObject parent.
    click(f.find(QStringLiteral("dot-Read-%1").arg(today).toUtf8().constData()));
    EXPECT_TRUE(HabitsPrefs::shared().habits().at(0).doneDays.contains(today));

    TileMenu *menu = tile->findChild<TileMenu *>();
    ASSERT_TRUE(menu);
    ASSERT_EQ(menu->items().size(), 1);
    EXPECT_EQ(menu->items().at(0).toMap().value("text").toString(), QStringLiteral("Edit Habits…"));
    menu->popup();
    ASSERT_TRUE(MenuPopup::shared().isOpen());
    // Choosing the entry closes the menu and opens the editor at the tile, the one way to it by
    // mouse once habits exist.
    MenuPopup::shared().choose(0, 0);
    EXPECT_FALSE(MenuPopup::shared().isOpen());
    EXPECT_TRUE(PopoverHost::shared().isOpen(tile));
}

// The length popover's start runs a whole run of the typed length, held to 1...600; the ring
// starts and pauses it.
TEST_F(DailyTiles, FocusTimerPopoverAndRing)
{
    FakeFocusHook hook;
    FakeSoundPlayer sound;
    FocusHook::setShared(&hook);
    SoundPlayer::setShared(&sound);
    // Declared after the fakes, so it runs before they are destroyed and the shared pointers never
    // refer to dead objects, even when an assertion ends the test early.
    const auto restore = qScopeGuard([] {
        FocusHook::setShared(nullptr);
        SoundPlayer::setShared(nullptr);
        FocusTimer::shared().reset();
    });
    FocusTimerPrefs::shared().setFocusModeEnabled(true);
    FocusTimerPrefs::shared().setFocusOnShortcut(QStringLiteral("Tamsel Focus On"));
    // Differs from the typed length, so the 1 expected later can come just from the popover.
    FocusTimerPrefs::shared().setFocusMinutes(25);
    FocusTimer::shared().reset();
    QQuickItem *tile = f.load("FocusTimerWidget { }");
    QQuickItem *time = f.find("timeColumn");
    // The popover belongs to the time column, not to the whole tile, so the column is also the
    // anchor to look it up by.
    click(time);
    QQuickItem *view = popover(time);
    ASSERT_TRUE(view);
    QQuickItem *field = QuickFixture::find(view, QStringLiteral("minutesField"));
    ASSERT_TRUE(field);
    // Emptied first, or the typed 0 might join the 25 already there.
    field->setProperty("text", QString());
    type(view->window(), "0");
    QTest::keyClick(view->window(), Qt::Key_Return);
    EXPECT_EQ(FocusTimerPrefs::shared().focusMinutes(), 1);
    EXPECT_TRUE(FocusTimer::shared().isRunning());
    // One minute in seconds; the tolerance covers the time the test itself takes.
    EXPECT_NEAR(FocusTimer::shared().remaining(QDateTime::currentDateTime()), 60, 2);
    EXPECT_FALSE(PopoverHost::shared().isOpen(time));
    // Exactly one run: neither the reset nor the opening of the popover may call the hook.
    EXPECT_EQ(hook.runs, (QStringList{QStringLiteral("Tamsel Focus On")}));

    click(f.find("ring"));
    EXPECT_FALSE(FocusTimer::shared().isRunning());
    // Pausing calls the hook a second time.
    EXPECT_EQ(hook.runs.size(), 2);
    Q_UNUSED(tile);
}

// Every opening reads the clipboard again; the code follows the text, the hint shows without one.
TEST_F(DailyTiles, QRPanelStartsFromTheClipboard)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("  https://example.org \n"));
    QQuickItem *tile = f.load("QRCodeWidget { }");
    click(tile);
    QQuickItem *panel = popover(tile);
    ASSERT_TRUE(panel);
    QQuickItem *field = QuickFixture::find(panel, QStringLiteral("textField"));
    auto *code = qobject_cast<QRCodeView *>(QuickFixture::find(panel, QStringLiteral("code")));
    ASSERT_TRUE(field && code);
    // The field keeps the clipboard text as it is, spaces and line break included; text of nothing
    // but whitespace gives no code.
    EXPECT_EQ(field->property("text").toString(), QStringLiteral("  https://example.org \n"));
    EXPECT_TRUE(code->hasCode());
    field->setProperty("text", QStringLiteral(" \n"));
    EXPECT_FALSE(code->hasCode());

    click(tile); // closes
    EXPECT_FALSE(PopoverHost::shared().isOpen(tile));
    QGuiApplication::clipboard()->setText(QStringLiteral("second"));
    click(tile);
    // Looked up again, because the panel of the first opening may be gone.
    panel = popover(tile);
    ASSERT_TRUE(panel);
    EXPECT_EQ(QuickFixture::find(panel, QStringLiteral("textField"))->property("text").toString(), QStringLiteral("second"));
}

TEST_F(DailyTiles, StopwatchButtons)
{
    Stopwatch &watch = Stopwatch::shared();
    watch.reset();
    f.load("StopwatchWidget { }");
    QQuickItem *start = f.find("startButton");
    QQuickItem *reset = f.find("resetButton");
    ASSERT_TRUE(start && reset);
    EXPECT_FALSE(reset->isEnabled());
    click(start);
    EXPECT_TRUE(watch.isRunning());
    // Reset is offered only while the watch stands still with time on it.
    EXPECT_FALSE(reset->isEnabled());
    // Lets some time add up, so that there is something to reset after the stop.
    QTest::qWait(150);
    click(start);
    EXPECT_FALSE(watch.isRunning());
    EXPECT_TRUE(reset->isEnabled());
    click(reset);
    // Exactly 0 is a fair demand, since a stopped watch does not depend on the moment asked for.
    EXPECT_EQ(watch.elapsed(QDateTime::currentDateTime()), 0);
    EXPECT_FALSE(reset->isEnabled());
}

// Without a sound server there is no input to record from: the tile says so at once.
TEST_F(DailyTiles, VoiceMemoWithoutASoundServer)
{
    // Keeps "not set" apart from "set but empty", so the guard below can restore either.
    const std::optional<QByteArray> server =
        qEnvironmentVariableIsSet("PULSE_SERVER") ? std::optional(qgetenv("PULSE_SERVER")) : std::nullopt;
    // A socket path that does not exist makes the connection fail; it is set before the tile loads
    // and recording is tried.
    qputenv("PULSE_SERVER", "unix:/nonexistent/tamsel-test/native");
    const auto restore = qScopeGuard([&] { server ? qputenv("PULSE_SERVER", *server) : qunsetenv("PULSE_SERVER"); });
    f.load("VoiceMemoWidget { }");
    QSignalSpy status(&VoiceMemoRecorder::shared(), &VoiceMemoRecorder::statusChanged);
    click(f.find("recordButton"));
    // wait() counts just the signals that arrive during it, so the status has to change from the
    // event loop, after the click has returned.
    ASSERT_TRUE(status.wait(5000));
    EXPECT_EQ(VoiceMemoRecorder::shared().status(), QStringLiteral("No microphone access"));
    EXPECT_FALSE(VoiceMemoRecorder::shared().isRecording());
}

} // namespace
