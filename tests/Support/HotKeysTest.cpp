#include "Support/AppNotifications.h"
#include "Support/BarVisibility.h"
#include "Support/HotKeys.h"
#include "Support/QmlSupport.h"

#include "Preferences.h"
#include "fakes/FakeBarVisibility.h"
#include "fakes/FakeGlobalKeyGrabber.h"
#include "fakes/FakeNotifier.h"

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "harness/Eventually.h"

namespace {

constexpr Qt::KeyboardModifiers altSuper = Qt::AltModifier | Qt::MetaModifier;

struct HotKeysFixture : ::testing::Test
{
    FakeGlobalKeyGrabber *grabber = nullptr;
    int grabbersMade = 0;
    FakeBarVisibility bar;
    HotKeys keys{[this] {
                     ++grabbersMade;
                     auto g = std::make_unique<FakeGlobalKeyGrabber>();
                     grabber = g.get();
                     return g;
                 },
                 &bar};
    QSignalSpy opened{&AppNotifications::shared(), &AppNotifications::openWidget};
    // A panel whose tile is not on the bar says so through the desktop's notifications.
    FakeNotifier notifier;
};

} // namespace

TEST_F(HotKeysFixture, OffAndOnAgainLeavesThreeKeysNotSix)
{
    EXPECT_EQ(grabbersMade, 0) << "nothing is grabbed before the first update";
    keys.update(true);
    keys.update(true);
    keys.update(false);
    EXPECT_EQ(keys.registeredCount(), 0);
    EXPECT_TRUE(grabber->active.isEmpty());
    keys.update(true);

    EXPECT_EQ(grabbersMade, 1);
    EXPECT_EQ(keys.registeredCount(), 3);
    EXPECT_EQ(keys.actionIds(), (QList<quint32>{1, 2, 3}));
    ASSERT_EQ(grabber->active.size(), 3);
    QMap<quint32, QChar> letters;
    for (const auto &g : std::as_const(grabber->active)) {
        EXPECT_EQ(g.modifiers, altSuper);
        letters.insert(g.id, g.letter);
    }
    EXPECT_EQ(letters, (QMap<quint32, QChar>{{1, 'l'}, {2, 'm'}, {3, 'i'}}));
}

TEST_F(HotKeysFixture, EachKeyDoesItsJobFromTheEventLoop)
{
    keys.update(true);

    grabber->press('l', altSuper);
    EXPECT_EQ(bar.toggles, 0) << "the press only hands its id on";
    EXPECT_TRUE(eventually([&] { return bar.toggles == 1; }, 1000));
    EXPECT_FALSE(bar.visible);
    EXPECT_EQ(bar.shows, 0);

    struct Case
    {
        QChar letter;
        const char *kind;
    };
    for (const Case &c : {Case{'m', "quick"}, Case{'i', "ask"}}) {
        SCOPED_TRACE(c.kind);
        opened.clear();
        const int showsBefore = bar.shows;
        QElapsedTimer clock;
        clock.start();
        grabber->press(c.letter, altSuper);
        EXPECT_TRUE(eventually([&] { return bar.shows == showsBefore + 1; }, 1000));
        EXPECT_TRUE(bar.visible);
        EXPECT_TRUE(opened.isEmpty()) << "the tile is asked only once the bar is forward";
        EXPECT_TRUE(eventually([&] { return opened.size() == 1; }, 2000));
        EXPECT_GE(clock.elapsed(), 140);
        EXPECT_EQ(opened.at(0).at(0).toString(), QString::fromLatin1(c.kind));
    }
    EXPECT_EQ(bar.toggles, 1);
}

// A panel opens from its tile: with the tile not on the bar the key still shows the bar, and the
// desktop's notification says why nothing else happens.
TEST_F(HotKeysFixture, APanelWhoseTileIsNotOnTheBarSaysWhy)
{
    Preferences &prefs = Preferences::shared();
    const QList<WidgetKind> before = prefs.enabledWidgets();
    const auto restore = qScopeGuard([&] { prefs.setEnabledWidgets(before); });
    keys.update(true);
    const struct
    {
        QList<WidgetKind> onBar;
        QChar letter;
        bool told;
    } cases[] = {
        {{WidgetKind::ask}, 'm', true},
        {{WidgetKind::ask}, 'i', false},
        {{WidgetKind::quick}, 'm', false},
        {{}, 'i', true},
    };
    for (const auto &c : cases) {
        prefs.setEnabledWidgets(c.onBar);
        notifier.posts.clear();
        opened.clear();
        const int showsBefore = bar.shows;
        grabber->press(c.letter, altSuper);
        EXPECT_TRUE(eventually([&] { return bar.shows == showsBefore + 1; }, 1000)) << c.letter.toLatin1();
        // Asked anyway: a tile that is there after all still hears it.
        EXPECT_TRUE(eventually([&] { return opened.size() == 1; }, 2000)) << c.letter.toLatin1();
        ASSERT_EQ(notifier.posts.size(), c.told ? 1 : 0) << c.letter.toLatin1();
        if (c.told)
            EXPECT_TRUE(notifier.posts.first().body.contains(QStringLiteral("is not on the bar")));
    }
}

TEST_F(HotKeysFixture, SwitchedOffKeysDoNothingEvenIfAPressArrives)
{
    keys.update(true);
    keys.update(false);
    grabber->deliver(1);
    grabber->deliver(2);
    grabber->press('l', altSuper);
    QTest::qWait(300);
    EXPECT_EQ(bar.toggles, 0);
    EXPECT_EQ(bar.shows, 0);
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(HotKeysFixture, KeyHeldByAnotherProgramIsSkippedQuietly)
{
    keys.installHandler();
    grabber->taken.insert('m');
    keys.update(true);
    EXPECT_EQ(keys.registeredCount(), 2);
    EXPECT_EQ(keys.actionIds(), (QList<quint32>{1, 3}));
    grabber->press('i', altSuper);
    EXPECT_TRUE(eventually([&] { return opened.size() == 1; }, 2000));
    EXPECT_EQ(opened.at(0).at(0).toString(), QStringLiteral("ask"));

    // Freed later: the next update picks it up.
    grabber->taken.clear();
    keys.update(true);
    EXPECT_EQ(keys.registeredCount(), 3);
}

TEST(HotKeys, OpenBeforeTheBarExistsStillPostsTheNotification)
{
    BarVisibility *const before = BarVisibility::shared(); // a bar an earlier test made
    BarVisibility::setShared(nullptr);
    const auto restore = qScopeGuard([before] { BarVisibility::setShared(before); });
    HotKeys keys([] { return std::make_unique<FakeGlobalKeyGrabber>(); });
    QSignalSpy opened(&AppNotifications::shared(), &AppNotifications::openWidget);
    keys.open(WidgetKind::quick);
    EXPECT_TRUE(eventually([&] { return opened.size() == 1; }, 2000));
    EXPECT_EQ(opened.at(0).at(0).toString(), QStringLiteral("quick"));
}

TEST(HotKeys, UsesTheSharedBarOnceOneIsRegistered)
{
    FakeGlobalKeyGrabber *grabber = nullptr;
    HotKeys keys([&] {
        auto g = std::make_unique<FakeGlobalKeyGrabber>();
        grabber = g.get();
        return g;
    });
    keys.update(true);
    FakeBarVisibility bar;
    BarVisibility *const before = BarVisibility::shared();
    BarVisibility::setShared(&bar);
    const auto restore = qScopeGuard([before] { BarVisibility::setShared(before); });
    grabber->press('l', altSuper);
    EXPECT_TRUE(eventually([&] { return bar.toggles == 1; }, 1000));
}

// The portal answers after the keys were first claimed: they are claimed again the way the
// desktop turned out to offer, and the route says which way that is.
TEST_F(HotKeysFixture, KeysAreClaimedAgainWhenTheRouteIsKnown)
{
    EXPECT_EQ(keys.route(), QString());
    keys.update(true);
    ASSERT_NE(grabber, nullptr);
    QSignalSpy routes(&keys, &HotKeys::routeChanged);
    grabber->setRoute(GlobalKeyGrabber::Route::Unknown);
    EXPECT_EQ(keys.route(), QStringLiteral("pending"));

    grabber->taken = {'l', 'm', 'i'};
    grabber->setRoute(GlobalKeyGrabber::Route::None);
    EXPECT_EQ(keys.route(), QStringLiteral("none"));
    EXPECT_EQ(keys.registeredCount(), 0);

    grabber->taken.clear();
    grabber->setRoute(GlobalKeyGrabber::Route::Portal);
    EXPECT_EQ(keys.route(), QStringLiteral("portal"));
    EXPECT_EQ(keys.registeredCount(), 3);
    EXPECT_EQ(grabber->active.size(), 3);
    EXPECT_EQ(routes.size(), 3);
    // Desktops keep the user's own keys under these names from run to run.
    EXPECT_EQ(grabber->names.values(), (QStringList{"toggle-bar", "show-quick-send", "show-ask"}));

    // Switched off, a later answer claims nothing.
    keys.update(false);
    grabber->setRoute(GlobalKeyGrabber::Route::X11);
    EXPECT_EQ(keys.registeredCount(), 0);
    EXPECT_TRUE(grabber->active.isEmpty());
}

// What the portal made of the keys is what the settings page says; it claims nothing anew, so
// a refusal is not asked again behind the user's back.
TEST_F(HotKeysFixture, ThePortalsAnswerIsWhatTheRouteSays)
{
    keys.update(true);
    ASSERT_NE(grabber, nullptr);
    grabber->setRoute(GlobalKeyGrabber::Route::Portal);
    const int grabs = grabber->grabCalls;
    QSignalSpy routes(&keys, &HotKeys::routeChanged);
    const struct
    {
        GlobalKeyGrabber::Answer answer;
        const char *route;
    } cases[] = {
        {GlobalKeyGrabber::Answer::Cancelled, "portal-cancelled"},
        {GlobalKeyGrabber::Answer::Failed, "portal-failed"},
        {GlobalKeyGrabber::Answer::Pending, "portal"},
        {GlobalKeyGrabber::Answer::Granted, "portal"},
    };
    for (const auto &c : cases) {
        grabber->setAnswer(c.answer);
        EXPECT_EQ(keys.route(), QLatin1String(c.route));
    }
    EXPECT_EQ(routes.size(), 4);
    EXPECT_EQ(grabber->grabCalls, grabs);
}

TEST(HotKeys, NoWayToGrabMeansNoKeysAndNoTrouble)
{
    for (bool noGrabberAtAll : {false, true}) {
        HotKeys keys([noGrabberAtAll]() -> std::unique_ptr<GlobalKeyGrabber> {
            if (noGrabberAtAll)
                return nullptr;
            auto g = std::make_unique<FakeGlobalKeyGrabber>();
            g->taken = {'l', 'm', 'i'};
            return g;
        });
        keys.update(true);
        keys.update(true);
        EXPECT_EQ(keys.registeredCount(), 0);
        EXPECT_TRUE(keys.actionIds().isEmpty());
    }
}

TEST(HotKeys, TilesHearTheOpenWidgetNotificationInQml)
{
    QQmlEngine engine;
    setUpQmlEngine(engine);
    QQmlComponent component(&engine);
    component.setData("import QtQml\nimport Tamsel\n"
                      "QtObject {\n"
                      "  property string heard\n"
                      "  property bool sameHotKeys: HotKeys !== null\n"
                      "  property Connections c: Connections {\n"
                      "    target: AppNotifications\n"
                      "    function onOpenWidget(kind) { heard = kind }\n"
                      "  }\n"
                      "}",
                      QUrl::fromLocalFile(QStringLiteral("/tmp/listener.qml")));
    std::unique_ptr<QObject> listener(component.create());
    ASSERT_TRUE(listener) << component.errorString().toStdString();
    EXPECT_TRUE(listener->property("sameHotKeys").toBool());
    EXPECT_EQ(engine.singletonInstance<HotKeys *>(qmlTypeId("Tamsel", 1, 0, "HotKeys")),
              &HotKeys::shared());

    AppNotifications::shared().postOpenWidget(WidgetKind::ask);
    EXPECT_EQ(listener->property("heard").toString(), QStringLiteral("ask"));
    EXPECT_EQ(AppNotifications::openWidgetName, QStringLiteral("TamselOpenWidget"));
}
