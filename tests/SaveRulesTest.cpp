/*
 * Checks how assignments on Preferences reach the settings store, and how the widget order and the
 * set of enabled widgets are kept in step. A test opens a Preferences through the fixture, changes
 * it with setters, toggleWidget or moveWidget, and compares the lists in memory, the change
 * signals and what stored() returns. MarketsPrefs and ProjectsPrefs are built on the same
 * UserDefaults::standard(), so new symbols or projects switch the extra page widgets on and off
 * without a direct call to Preferences. Taking a widget off leaves its place in the order, while
 * putting it on moves it to the end.
 */
#include "PreferencesFixture.h"

#include <QJsonArray>
#include <QSignalSpy>

#include "SettingEnums.h"
#include "Widgets/Markets/MarketsPrefs.h"
#include "Widgets/Projects/ProjectsPrefs.h"

#include <cmath>
#include <functional>

namespace {

// Keeps the order of the list, so a comparison with a stored array checks the sequence as well as
// the members.
QJsonArray names(const QList<WidgetKind> &kinds)
{
    QJsonArray a;
    for (WidgetKind k : kinds)
        a.append(rawValue(k));
    return a;
}

} // namespace

TEST_F(PreferencesTest, AssignmentsWriteTheirKeyInItsStoredForm)
{
    const auto prefs = open();
    // The rows run in order on one Preferences, so each std::nullopt row removes a value that the
    // row before it has just stored. Two rows expect a form other than the one passed in: vpn,
    // clock is stored as clock, vpn, and the lower-case UUID is stored in upper case without
    // braces.
    const struct
    {
        const char *key;
        std::function<void(Preferences &)> assign;
        QJsonValue expected; // undefined: the key is removed
    } cases[] = {
        {"placement", [](Preferences &p) { p.setPlacement(DockPlacement::freeform); }, QStringLiteral("freeform")},
        {"style", [](Preferences &p) { p.setStyle(DockStyle::liquidGlass); }, QStringLiteral("liquidGlass")},
        {"scale", [](Preferences &p) { p.setScale(1.25); }, real(1.25)},
        {"verticalWidth", [](Preferences &p) { p.setVerticalWidth(180); }, real(180)},
        {"verticalWidth", [](Preferences &p) { p.setVerticalWidth(std::nullopt); }, QJsonValue::Undefined},
        {"tintBar", [](Preferences &p) { p.setTintBar(true); }, true},
        {"displayName", [](Preferences &p) { p.setDisplayName(QStringLiteral("DP-2")); }, QStringLiteral("DP-2")},
        {"freeformSize", [](Preferences &p) { p.setFreeformSize(QSizeF(300, 120)); }, QJsonArray{real(300), real(120)}},
        {"freeAnchor", [](Preferences &p) { p.setFreeAnchor(QPointF(-20, 40.5)); }, QJsonArray{real(-20), real(40.5)}},
        {"freeAnchor", [](Preferences &p) { p.setFreeAnchor(std::nullopt); }, QJsonValue::Undefined},
        {"enabledWidgets", [](Preferences &p) { p.setEnabledWidgets({WidgetKind::vpn, WidgetKind::clock}); },
         QJsonArray{QStringLiteral("clock"), QStringLiteral("vpn")}},
        {"activeProfileID",
         [](Preferences &p) { p.setActiveProfileID(QUuid::fromString(QStringLiteral("abcdef01-2345-6789-abcd-ef0123456789"))); },
         QStringLiteral("ABCDEF01-2345-6789-ABCD-EF0123456789")},
    };
    for (const auto &c : cases) {
        // verticalWidth and freeAnchor occur twice, so the key alone does not tell the assignment
        // from the removal; the expected value in the failure message does.
        SCOPED_TRACE(c.key);
        c.assign(*prefs);
        EXPECT_EQ(stored().value(QString::fromLatin1(c.key)), c.expected);
    }
}

TEST_F(PreferencesTest, AssigningAnEqualValueStillNotifiesAndWrites)
{
    const auto prefs = open();
    QSignalSpy spy(prefs.get(), &Preferences::placementChanged);
    // Assigning the value just read must still emit once and leave the key in the store, so the
    // setter may not return early on an equal value.
    prefs->setPlacement(prefs->placement());
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(stored().value(QStringLiteral("placement")), QStringLiteral("aboveDock"));
}

// The counts used here fit four symbols to a page: 4 need no extra page, 5 need stocksPage2, and
// 14 need all pages up to stocksPage4.
TEST_F(PreferencesTest, StockPagesFollowTheSymbolCount)
{
    const auto prefs = open();
    MarketsPrefs markets(UserDefaults::standard());
    prefs->toggleWidget(WidgetKind::stocks);
    markets.setStockSymbols(QStringLiteral("A, B, C, D, E"));
    EXPECT_TRUE(prefs->enabledWidgets().contains(WidgetKind::stocksPage2));
    QList<WidgetKind> active = prefs->activeWidgets();
    // Switching stocks on put it at the end of the bar, and the page it needs comes directly after
    // it.
    EXPECT_EQ(active.mid(active.size() - 2), (QList<WidgetKind>{WidgetKind::stocks, WidgetKind::stocksPage2}));
    const qsizetype pagePlace = prefs->widgetOrder().indexOf(WidgetKind::stocksPage2);
    EXPECT_EQ(pagePlace, prefs->widgetOrder().indexOf(WidgetKind::stocks) + 1);

    markets.setStockSymbols(QStringLiteral("A, B, C, D"));
    EXPECT_FALSE(prefs->enabledWidgets().contains(WidgetKind::stocksPage2));
    // A page that is no longer needed is only disabled. It keeps its index in the order, as a
    // widget that is toggled off does.
    EXPECT_EQ(prefs->widgetOrder().indexOf(WidgetKind::stocksPage2), pagePlace);

    // Symbols may be separated by spaces as well as by commas. 14 symbols at four to a page give 4
    // pages, the widget itself being the first.
    markets.setStockSymbols(QStringLiteral("A B C D E F G H I J K L M N"));
    for (WidgetKind page : {WidgetKind::stocksPage2, WidgetKind::stocksPage3, WidgetKind::stocksPage4})
        EXPECT_TRUE(prefs->enabledWidgets().contains(page));
    EXPECT_EQ(stored().value(QStringLiteral("enabledWidgets")), names(prefs->enabledWidgets()));

    // Taking the widget off takes its pages off too.
    prefs->toggleWidget(WidgetKind::stocks);
    for (WidgetKind page : {WidgetKind::stocksPage2, WidgetKind::stocksPage3, WidgetKind::stocksPage4})
        EXPECT_FALSE(prefs->enabledWidgets().contains(page));
}

// Each unfinished project takes one page, the first of them on the projects widget itself. Three
// unfinished projects therefore need projectsPage2 and projectsPage3 but not projectsPage4.
TEST_F(PreferencesTest, ProjectPagesFollowTheUnfinishedProjects)
{
    const auto prefs = open();
    ProjectsPrefs settings(UserDefaults::standard());
    // Progress is left at its default, which counts as unfinished.
    QList<ProjectItem> projects(3);
    for (int i = 0; i < 3; ++i)
        projects[i].name = QStringLiteral("P%1").arg(i);
    settings.setProjects(projects);
    EXPECT_FALSE(prefs->enabledWidgets().contains(WidgetKind::projectsPage2)); // widget is off

    // The projects were set while the widget was off, so this toggle has to work out the needed
    // pages by itself.
    prefs->toggleWidget(WidgetKind::projects);
    const QList<WidgetKind> order = prefs->widgetOrder();
    EXPECT_EQ(order.mid(order.indexOf(WidgetKind::projects), 3),
              (QList<WidgetKind>{WidgetKind::projects, WidgetKind::projectsPage2, WidgetKind::projectsPage3}));
    EXPECT_FALSE(prefs->enabledWidgets().contains(WidgetKind::projectsPage4));

    // A progress of 100 counts as finished. Two projects remain, so the second page stays and the
    // third goes.
    projects[2].progress = 100;
    settings.setProjects(projects);
    EXPECT_TRUE(prefs->enabledWidgets().contains(WidgetKind::projectsPage2));
    EXPECT_FALSE(prefs->enabledWidgets().contains(WidgetKind::projectsPage3));
}

TEST_F(PreferencesTest, TakingANeededPageOffHasNoLastingEffect)
{
    const auto prefs = open();
    MarketsPrefs markets(UserDefaults::standard());
    prefs->toggleWidget(WidgetKind::stocks);
    markets.setStockSymbols(QStringLiteral("A B C D E"));
    // Five symbols still need this page, so the sync enables it again. The check follows without
    // running the event loop, which means the page must be back by the time the call returns.
    prefs->toggleWidget(WidgetKind::stocksPage2);
    EXPECT_TRUE(prefs->enabledWidgets().contains(WidgetKind::stocksPage2));
}

TEST_F(PreferencesTest, ASyncThatChangesNothingWritesNothing)
{
    const auto prefs = open();
    // Setters such as setPlacement notify and write even for an equal value, so the sync must not
    // end in an assignment when no page changes. Both spies are in place before the symbols and
    // projects are set.
    QSignalSpy order(prefs.get(), &Preferences::widgetOrderChanged);
    QSignalSpy enabled(prefs.get(), &Preferences::enabledWidgetsChanged);
    MarketsPrefs markets(UserDefaults::standard());
    ProjectsPrefs projects(UserDefaults::standard());
    // Six symbols would need a second page if the widget were on.
    markets.setStockSymbols(QStringLiteral("A B C D E F"));  // stocks is off
    projects.setProjects({ProjectItem{}});
    EXPECT_EQ(order.count(), 0);
    EXPECT_EQ(enabled.count(), 0);
    EXPECT_FALSE(stored().contains(QStringLiteral("widgetOrder")));
    EXPECT_FALSE(stored().contains(QStringLiteral("enabledWidgets")));
}

TEST_F(PreferencesTest, WidgetTintFollowsTheAccentOnlyWhenTinting)
{
    const auto prefs = open();
    prefs->setAccent(AccentChoice::graphite);
    // The accent is already set, but without widget tinting there is no tint: an empty optional
    // here and an invalid value from widgetTintValue().
    EXPECT_EQ(prefs->widgetTint(), std::nullopt);
    EXPECT_FALSE(prefs->widgetTintValue().isValid());
    // Created after setAccent, so the single signal counted below belongs to setTintWidgets.
    QSignalSpy spy(prefs.get(), &Preferences::widgetTintChanged);
    prefs->setTintWidgets(true);
    EXPECT_EQ(prefs->widgetTint(), SettingEnums::color(AccentChoice::graphite));
    EXPECT_EQ(spy.count(), 1);
}

TEST_F(PreferencesTest, ActiveWidgetsFollowTheOrderAndNeverShowTheRetiredKind)
{
    const auto prefs = open();
    prefs->setWidgetOrder({WidgetKind::weather, WidgetKind::amazon, WidgetKind::clock});
    // The enabled set is given in another sequence than the order, and the order decides. The
    // retired kind is left out although it is both ordered and enabled; vpn is left out because it
    // has no place in the order.
    prefs->setEnabledWidgets({WidgetKind::clock, WidgetKind::amazon, WidgetKind::weather, WidgetKind::vpn});
    EXPECT_EQ(prefs->activeWidgets(), (QList<WidgetKind>{WidgetKind::weather, WidgetKind::clock}));
    EXPECT_EQ(prefs->activeWidgetKinds(), (QStringList{"weather", "clock"}));
}

// Orders are written with letters: A B C D stand for the first four kinds of the catalogue.
TEST_F(PreferencesTest, MoveWidgetTakesTheTargetsPlace)
{
    using K = WidgetKind;
    const K A = K::clock, B = K::worldClock, C = K::weather, D = K::calendar;
    // The moved kind ends at the index the target had before the move. A onto C: C is at index 2,
    // taking A out leaves B C D, and inserting at 2 gives B C A D. D onto B: index 1 gives A D B
    // C.
    const struct
    {
        K kind, target;
        QList<K> expected;
    } cases[] = {
        {A, C, {B, C, A, D}},   // forwards: just after the target
        {D, B, {A, D, B, C}},   // backwards: just before it
        {A, B, {B, A, C, D}},
        {C, B, {A, C, B, D}},
    };
    for (const auto &c : cases) {
        // A new Preferences and a full order for each row keep one move from building on the last.
        const auto prefs = open();
        prefs->setWidgetOrder({A, B, C, D});
        prefs->moveWidget(c.kind, c.target);
        EXPECT_EQ(prefs->widgetOrder(), c.expected) << rawValue(c.kind).toStdString() << " onto "
                                                     << rawValue(c.target).toStdString();
        EXPECT_EQ(stored().value(QStringLiteral("widgetOrder")), names(c.expected));
    }
}

TEST_F(PreferencesTest, MoveWidgetWithEqualOrMissingKindsDoesNothing)
{
    const auto prefs = open();
    prefs->setWidgetOrder({WidgetKind::clock, WidgetKind::weather});
    // setWidgetOrder has just written this key. With it removed, its presence at the end would
    // show that one of the moves wrote something.
    UserDefaults::standard().remove(QStringLiteral("widgetOrder"));
    QSignalSpy spy(prefs.get(), &Preferences::widgetOrderChanged);
    prefs->moveWidget(WidgetKind::clock, WidgetKind::clock);
    // vpn is not in the order: first it is the kind to move, then the target.
    prefs->moveWidget(WidgetKind::vpn, WidgetKind::clock);
    prefs->moveWidget(WidgetKind::clock, WidgetKind::vpn);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_FALSE(stored().contains(QStringLiteral("widgetOrder")));
}

TEST_F(PreferencesTest, ToggleOffKeepsThePlaceAndToggleOnAppendsAtTheEnd)
{
    const auto prefs = open();
    const QList<WidgetKind> order = prefs->widgetOrder();
    // clock is on from the start, so the first toggle takes it off.
    prefs->toggleWidget(WidgetKind::clock);
    EXPECT_FALSE(prefs->enabledWidgets().contains(WidgetKind::clock));
    EXPECT_EQ(prefs->widgetOrder(), order);

    QList<QList<WidgetKind>> orders;
    // Copies the order at each signal, so the state between the two assignments can be checked
    // too, not just the final one.
    QObject::connect(prefs.get(), &Preferences::widgetOrderChanged, [&] { orders.append(prefs->widgetOrder()); });
    prefs->toggleWidget(WidgetKind::clock);
    EXPECT_EQ(prefs->widgetOrder().last(), WidgetKind::clock);
    EXPECT_EQ(prefs->activeWidgets().last(), WidgetKind::clock);
    // Taken out, then appended: two stored assignments.
    ASSERT_EQ(orders.size(), 2);
    EXPECT_FALSE(orders[0].contains(WidgetKind::clock));
    EXPECT_EQ(stored().value(QStringLiteral("widgetOrder")), names(prefs->widgetOrder()));
    EXPECT_EQ(stored().value(QStringLiteral("enabledWidgets")), names(prefs->enabledWidgets()));
}

TEST_F(PreferencesTest, ToggleOnOfStocksAlsoEnablesItsNeededPages)
{
    const auto prefs = open();
    MarketsPrefs markets(UserDefaults::standard());
    // Set while stocks is off, so no page is enabled yet and the toggle has to add them. Nine
    // symbols at four to a page need three pages.
    markets.setStockSymbols(QStringLiteral("A B C D E F G H I"));
    prefs->toggleWidget(WidgetKind::stocks);
    const QList<WidgetKind> active = prefs->activeWidgets();
    EXPECT_EQ(active.mid(active.size() - 3),
              (QList<WidgetKind>{WidgetKind::stocks, WidgetKind::stocksPage2, WidgetKind::stocksPage3}));
}
