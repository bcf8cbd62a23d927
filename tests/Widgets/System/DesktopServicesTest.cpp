#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "DesktopStandIns.h"
#include "Platform/AppearancePortal.h"
#include "Platform/DisplaySleepHold.h"
#include "Platform/XfceDesktopIcons.h"
#include "Platform/UserDefaults.h"
#include "Preferences.h"
#include "Widgets/System/KeepAwake.h"
#include "Widgets/System/QuickToggles.h"
#include "fakes/FakePulseAudio.h"
#include "harness/LogLines.h"
#include "harness/PrivateBus.h"

namespace {

class OnTheBus : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(bus.isUp()) << bus.error().toStdString(); }

    PrivateBus bus;
    QDBusConnection client = bus.connect(QStringLiteral("client"));
    QDBusConnection desktop = bus.connect(QStringLiteral("desktop"));
};

class KeepAwakeTest : public OnTheBus
{
protected:
    void SetUp() override
    {
        OnTheBus::SetUp();
        saver = std::make_unique<StandInScreenSaver>(desktop);
        awake = std::make_unique<KeepAwake>(new DisplaySleepHold(client), [this] { return now; });
    }
    bool settled(int expectedHeld, int ms = 3000)
    {
        return QTest::qWaitFor([&] { return saver->held.size() == expectedHeld; }, ms);
    }

    QDateTime now{QDate(2026, 3, 2), QTime(14, 5)};
    std::unique_ptr<StandInScreenSaver> saver;
    std::unique_ptr<KeepAwake> awake;
};

} // namespace

TEST_F(KeepAwakeTest, OnOnceTheCookieArrivesAndOneCookieAcrossRestarts)
{
    QSignalSpy changed(awake.get(), &KeepAwake::changed);
    awake->start(60);
    // Asked, not yet granted.
    EXPECT_FALSE(awake->isOn());
    ASSERT_TRUE(changed.wait(3000));
    EXPECT_TRUE(awake->isOn());
    EXPECT_EQ(awake->minutes(), 60);
    EXPECT_EQ(awake->until(), now.addSecs(3600));
    EXPECT_TRUE(awake->hasEndTimer());
    EXPECT_EQ(saver->reasons, QStringList{QStringLiteral("Tamsel|Tamsel Keep Awake")});
    EXPECT_EQ(saver->held.size(), 1);

    // Another choice while on: the old hold goes, exactly one stays.
    awake->choose(120);
    ASSERT_TRUE(QTest::qWaitFor([&] { return awake->minutes() == 120; }, 3000));
    EXPECT_EQ(saver->held.size(), 1);
    awake->choose(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return awake->isOn() && !awake->minutes(); }, 3000));
    EXPECT_EQ(awake->status(), QStringLiteral("Awake until you stop it"));
    EXPECT_FALSE(awake->hasEndTimer());
    EXPECT_EQ(saver->held.size(), 1);

    // The selected choice switches off and hands the cookie back.
    awake->choose(0);
    EXPECT_FALSE(awake->isOn());
    EXPECT_EQ(awake->status(), QStringLiteral("Keep Awake: off"));
    EXPECT_TRUE(settled(0));
    awake->stop(); // harmless when off
}

TEST_F(KeepAwakeTest, ACookieThatArrivesTooLateGoesBackAtOnce)
{
    saver->delayMs = 300;
    awake->start(30);
    awake->stop();
    // Once the saver has heard the ask, the cookie it hands out late must come back.
    ASSERT_TRUE(QTest::qWaitFor([&] { return saver->reasons.size() == 1; }, 3000));
    EXPECT_TRUE(settled(0));
    EXPECT_FALSE(awake->isOn());

    // A newer start while the first answer is on its way: only the newer one holds.
    awake->start(30);
    awake->start(120);
    ASSERT_TRUE(QTest::qWaitFor([&] { return saver->reasons.size() == 3; }, 3000));
    EXPECT_TRUE(settled(1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return awake->isOn(); }, 3000));
    EXPECT_EQ(awake->minutes(), 120);
    EXPECT_EQ(saver->held.size(), 1);
}

TEST_F(KeepAwakeTest, ARefusalOrNoServiceStaysOff)
{
    saver->refuse = true;
    awake->start(30);
    QTest::qWait(300);
    EXPECT_FALSE(awake->isOn());
    EXPECT_TRUE(saver->held.isEmpty());

    saver.reset();
    desktop.unregisterService(QStringLiteral("org.freedesktop.ScreenSaver"));
    awake->start(30);
    QTest::qWait(300);
    EXPECT_FALSE(awake->isOn());
}

// The end counts from the click: a cookie that comes late does not stretch it.
TEST_F(KeepAwakeTest, SwitchesItselfOffAtTheEnd)
{
    const QDateTime clicked = now;
    saver->delayMs = 100;
    awake->start(30);
    now = clicked.addSecs(30 * 60).addMSecs(-150);
    ASSERT_TRUE(QTest::qWaitFor([&] { return awake->isOn(); }, 3000));
    EXPECT_EQ(awake->until(), clicked.addSecs(30 * 60));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !awake->isOn(); }, 3000));
    EXPECT_TRUE(settled(0));
}

namespace {

struct RecordingRunner
{
    struct Call
    {
        QString tool;
        QStringList arguments;
    };
    QList<Call> calls;
    // What the next commands print, in order; missing: the command fails.
    QList<CommandRunner::Result> answers;

    QuickToggles::Runner runner()
    {
        return [this](const QString &tool, const QStringList &args, QObject *, CommandRunner::Callback done) {
            calls.append({tool, args});
            done(answers.isEmpty() ? std::nullopt : answers.takeFirst());
        };
    }
};

class QuickTogglesTest : public OnTheBus
{
protected:
    void SetUp() override
    {
        OnTheBus::SetUp();
        prefs = std::make_unique<Preferences>(UserDefaults::standard());
        prefs->setEnabledWidgets({WidgetKind::toggles});
    }
    std::unique_ptr<QuickToggles> make(QuickToggles::Desktop desktop, bool withPortal = true)
    {
        QuickToggles::Options s;
        s.preferences = prefs.get();
        s.hold = new DisplaySleepHold(client);
        s.portal = withPortal ? new AppearancePortal(client) : nullptr;
        s.systemIsDark = [this] {
            ++fallbackReads;
            return true;
        };
        s.run = run.runner();
        s.desktop = desktop;
        s.audio = &audio;
        return std::make_unique<QuickToggles>(std::move(s));
    }

    std::unique_ptr<Preferences> prefs;
    RecordingRunner run;
    FakePulseAudio audio;
    int fallbackReads = 0;
};

} // namespace

TEST_F(QuickTogglesTest, DarkModeFollowsOnlyThePortal)
{
    StandInPortal portal(desktop);
    portal.scheme = 1;
    auto toggles = make(QuickToggles::Desktop::Gnome);
    ASSERT_TRUE(QTest::qWaitFor([&] { return toggles->darkMode(); }, 3000));
    EXPECT_EQ(fallbackReads, 0);

    // The switch asks the desktop and waits for it to say so.
    toggles->toggleDarkMode();
    ASSERT_EQ(run.calls.size(), 1);
    EXPECT_EQ(run.calls[0].tool, QStringLiteral("/usr/bin/gsettings"));
    EXPECT_EQ(run.calls[0].arguments, (QStringList{"set", "org.gnome.desktop.interface", "color-scheme", "default"}));
    EXPECT_TRUE(toggles->darkMode());

    // Someone else on the bus claiming a change is not the portal.
    QDBusConnection impostor = bus.connect(QStringLiteral("impostor"));
    StandInPortal::announce(impostor, 0);
    QTest::qWait(300);
    EXPECT_TRUE(toggles->darkMode());
    StandInPortal::announce(desktop, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !toggles->darkMode(); }, 3000));
}

TEST_F(QuickTogglesTest, WithoutAPortalTheDesktopIsAskedOnce)
{
    auto toggles = make(QuickToggles::Desktop::Kde);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fallbackReads == 1; }, 6000));
    EXPECT_TRUE(toggles->darkMode());
    toggles->toggleDarkMode();
    ASSERT_EQ(run.calls.size(), 1);
    EXPECT_EQ(run.calls[0].tool, QStringLiteral("/usr/bin/plasma-apply-colorscheme"));
    EXPECT_EQ(run.calls[0].arguments, QStringList{QStringLiteral("BreezeLight")});
    EXPECT_EQ(fallbackReads, 1);

    // Elsewhere there is no command to run.
    EXPECT_FALSE(QuickToggles::darkModeCommand(QuickToggles::Desktop::Xfce, true));
    EXPECT_FALSE(QuickToggles::darkModeCommand(QuickToggles::Desktop::Other, false));
}

// A portal that answers with no colour scheme leaves a line, and one when it answers again; a
// desktop without the portal leaves none.
TEST_F(QuickTogglesTest, AFailingAppearancePortalIsReportedButAMissingOneIsNot)
{
    LogLines lines("tamsel.system");
    auto without = make(QuickToggles::Desktop::Kde);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fallbackReads == 1; }, 6000));
    EXPECT_TRUE(lines.all().isEmpty()) << lines.all().join('\n').toStdString();
    without.reset();

    StandInPortal portal(desktop);
    portal.unreadable = true;
    auto failing = make(QuickToggles::Desktop::Gnome);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fallbackReads == 2; }, 6000));
    EXPECT_EQ(lines.all(), QStringList{QStringLiteral("appearance portal failed: unreadable answer")});
    failing.reset();

    portal.unreadable = false;
    portal.scheme = 1;
    auto answering = make(QuickToggles::Desktop::Gnome);
    ASSERT_TRUE(QTest::qWaitFor([&] { return lines.all().size() == 2; }, 3000));
    EXPECT_EQ(lines.all(), (QStringList{QStringLiteral("appearance portal failed: unreadable answer"),
                                        QStringLiteral("appearance portal reads again")}));
}

TEST_F(QuickTogglesTest, DesktopIconsOnXfce)
{
    auto toggles = make(QuickToggles::Desktop::Xfce, false);
    run.answers = {QStringLiteral("0")};
    toggles->refresh();
    EXPECT_TRUE(toggles->desktopIconsHidden());
    ASSERT_EQ(run.calls.size(), 1);
    EXPECT_EQ(run.calls[0].arguments, (QStringList{"-c", "xfdesktop", "-p", "/desktop-icons/style"}));

    // The switch flips at once, whatever the command then does; the next read corrects it.
    toggles->toggleDesktopIcons();
    EXPECT_FALSE(toggles->desktopIconsHidden());
    EXPECT_EQ(run.calls.last().arguments.mid(4), (QStringList{"-n", "-t", "int", "-s", "2"}));
    run.answers = {QStringLiteral("0")};
    toggles->refresh();
    EXPECT_TRUE(toggles->desktopIconsHidden());

    const struct
    {
        CommandRunner::Result output;
        bool hidden;
    } reads[] = {{QStringLiteral("0"), true}, {QStringLiteral("2"), false}, {QStringLiteral("1"), false},
                 {QString(), false},          {std::nullopt, false},       {QStringLiteral("00"), false}};
    for (const auto &r : reads)
        EXPECT_EQ(XfceDesktopIcons::hiddenFrom(r.output), r.hidden);
}

TEST_F(QuickTogglesTest, RefreshAndItsTimerOnlyWhileTheTileIsOnTheBar)
{
    auto toggles = make(QuickToggles::Desktop::Xfce, false);
    EXPECT_TRUE(toggles->isTicking());
    prefs->setEnabledWidgets({WidgetKind::clock});
    EXPECT_FALSE(toggles->isTicking());
    toggles->refresh();
    EXPECT_TRUE(run.calls.isEmpty());

    // Elsewhere the icons read as shown, and the switch is not offered: it neither lights up
    // nor runs anything.
    prefs->setEnabledWidgets({WidgetKind::toggles});
    auto gnome = make(QuickToggles::Desktop::Gnome, false);
    gnome->toggleDesktopIcons();
    EXPECT_FALSE(gnome->desktopIconsHidden());
    gnome->refresh();
    EXPECT_FALSE(gnome->desktopIconsHidden());
    EXPECT_TRUE(run.calls.isEmpty());
}

// Each switch is offered only on the desktops where it acts.
TEST_F(QuickTogglesTest, SwitchesOfferedWhereTheyAct)
{
    using D = QuickToggles::Desktop;
    const struct
    {
        D desktop;
        bool darkMode, desktopIcons;
    } cases[] = {{D::Gnome, true, false}, {D::Kde, true, false}, {D::Xfce, false, true}, {D::Other, false, false}};
    for (const auto &c : cases) {
        auto toggles = make(c.desktop, false);
        EXPECT_EQ(toggles->canSwitchDarkMode(), c.darkMode) << int(c.desktop);
        EXPECT_EQ(toggles->canHideDesktopIcons(), c.desktopIcons) << int(c.desktop);
        const qsizetype before = run.calls.size();
        toggles->toggleDarkMode();
        EXPECT_EQ(run.calls.size() > before, c.darkMode) << int(c.desktop);
    }
}

// Mute flips the default output's flag and then shows what the server reads back.
TEST_F(QuickTogglesTest, MuteTheDefaultOutput)
{
    audio.sinkList = {FakePulseAudio::device(0, QStringLiteral("speakers"), QStringLiteral("Speakers"))};
    audio.info.defaultSink = QStringLiteral("speakers");
    auto toggles = make(QuickToggles::Desktop::Other, false);
    QSignalSpy changed(toggles.get(), &QuickToggles::mutedChanged);
    toggles->toggleMute();
    EXPECT_FALSE(toggles->muted()); // not before the server says so
    ASSERT_TRUE(changed.wait(3000));
    EXPECT_TRUE(toggles->muted());
    EXPECT_TRUE(audio.sinkList.first().muted);

    // Muted elsewhere (a key on the keyboard): the server's announcement shows it, with nothing
    // asked on a schedule.
    EXPECT_FALSE(toggles->isTicking());
    audio.sinkList.first().muted = false;
    audio.announce(PulseAudio::sinkChanges);
    ASSERT_TRUE(changed.wait(3000));
    EXPECT_FALSE(toggles->muted());

    // No server: nothing changes and nothing is shown.
    audio.online = false;
    toggles->toggleMute();
    toggles->refresh();
    QTest::qWait(100);
    EXPECT_FALSE(toggles->muted());
    EXPECT_EQ(audio.calls.filter(QStringLiteral("setSinkMute")).size(), 1);

    // Not on the bar: nothing heard, and the refresh asks nothing.
    prefs->setEnabledWidgets({WidgetKind::clock});
    EXPECT_EQ(audio.watching(), 0);
    audio.calls.clear();
    toggles->refresh();
    EXPECT_TRUE(audio.calls.isEmpty());
}

QStringList g_systemLines;

// The sound server going away leaves one line in the family's category, and its return one more.
TEST_F(QuickTogglesTest, ALostSoundServerIsReportedOnceAndItsReturnOnce)
{
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &context,
                                                                const QString &message) {
        if (QLatin1String(context.category) == QLatin1String("tamsel.system"))
            g_systemLines.append(message);
    });
    audio.sinkList = {FakePulseAudio::device(0, QStringLiteral("speakers"), QStringLiteral("Speakers"))};
    audio.info.defaultSink = QStringLiteral("speakers");
    auto toggles = make(QuickToggles::Desktop::Other, false);
    QTest::qWait(20); // read once, whatever an earlier test left behind
    g_systemLines.clear();
    audio.online = false;
    for (int i = 0; i < 3; ++i) {
        toggles->refresh();
        QTest::qWait(20);
    }
    EXPECT_EQ(g_systemLines, QStringList{QStringLiteral("sound server failed: no answer")});
    audio.online = true;
    for (int i = 0; i < 2; ++i) {
        audio.announce(PulseAudio::serverChanges);
        QTest::qWait(20);
    }
    qInstallMessageHandler(previous);
    EXPECT_EQ(g_systemLines, (QStringList{QStringLiteral("sound server failed: no answer"),
                                          QStringLiteral("sound server reads again")}));
}

TEST_F(QuickTogglesTest, KeepAwakeSwitchHoldsItsOwnCookie)
{
    StandInScreenSaver saver(desktop);
    auto toggles = make(QuickToggles::Desktop::Other, false);
    toggles->toggleKeepAwake();
    ASSERT_TRUE(QTest::qWaitFor([&] { return toggles->keepAwake(); }, 3000));
    ASSERT_EQ(saver.held.size(), 1);
    toggles->toggleKeepAwake();
    EXPECT_FALSE(toggles->keepAwake());
    EXPECT_TRUE(QTest::qWaitFor([&] { return saver.held.isEmpty(); }, 3000));
}

TEST(QuickToggles, DesktopFromTheSession)
{
    using D = QuickToggles::Desktop;
    const struct
    {
        const char *name;
        D desktop;
    } cases[] = {{"GNOME", D::Gnome}, {"ubuntu:GNOME", D::Gnome}, {"KDE", D::Kde},
                 {"XFCE", D::Xfce},   {"X-Cinnamon", D::Other},   {"", D::Other}};
    for (const auto &c : cases)
        EXPECT_EQ(QuickToggles::desktopFrom(QString::fromLatin1(c.name)), c.desktop) << c.name;
}
