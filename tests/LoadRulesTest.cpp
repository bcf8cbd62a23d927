/*
 * Writes chosen raw values into the settings file, opens the stores on it, and checks both what
 * the getters return and what the file holds afterwards. Seeding comes before the stores are
 * constructed, because the rules under test act while a store loads. The recurring rules are that
 * a mistyped value gives way to a default, and that a list which does not decode whole leaves its
 * original under a second key ending in the unreadable suffix. Later tests cover the way back:
 * records written by one set of stores are read by a new one, and an edit of the file reaches a
 * store that is already open.
 */
#include "PreferencesFixture.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>
#include <QTemporaryFile>

#include <functional>

#include "Widgets/Apps/AppsPrefs.h"
#include "Widgets/Bookmarks/BookmarksPrefs.h"
#include "Widgets/Contacts/ContactsPrefs.h"
#include "Widgets/Deliveries/DeliveriesPrefs.h"
#include "Widgets/Habits/HabitsPrefs.h"
#include "Widgets/Projects/ProjectsPrefs.h"
#include "Widgets/Shelf/ShelfPrefs.h"
#include "Widgets/Todos/TodosPrefs.h"
#include "Widgets/Weather/WeatherPrefs.h"
#include "harness/Eventually.h"

namespace {

// Makes a JSON array whose elements are text whatever they look like: strings({"1", "2"}) holds
// two strings and no numbers, which the row for the free anchor of texts depends on.
QJsonArray strings(std::initializer_list<const char *> items)
{
    QJsonArray a;
    for (const char *s : items)
        a.append(QString::fromUtf8(s));
    return a;
}

// Builds the order expected after loading: the given kinds first, then the rest of the catalogue
// in its own order. With weather and clock as head, weather comes first, clock second, and the
// remaining kinds follow as allCases lists them. Repeats inside head would be kept, so callers
// pass each kind once.
QList<WidgetKind> orderStartingWith(const QList<WidgetKind> &head)
{
    QList<WidgetKind> order = head;
    for (WidgetKind k : allCases<WidgetKind>()) {
        if (!order.contains(k))
            order.append(k);
    }
    return order;
}

// The bar's settings and the families' saved lists, opened on the settings file.
struct Opened
{
    // Members are constructed in the order they are declared, so the preferences open before the
    // lists below read the same defaults, and they are destroyed last. Keep this one first.
    std::unique_ptr<Preferences> prefs = std::make_unique<Preferences>(UserDefaults::standard());
    BookmarksPrefs bookmarks{UserDefaults::standard()};
    ContactsPrefs contacts{UserDefaults::standard()};
    DeliveriesPrefs deliveries{UserDefaults::standard()};
    HabitsPrefs habits{UserDefaults::standard()};
    ProjectsPrefs projects{UserDefaults::standard()};
    TodosPrefs todos{UserDefaults::standard()};
};

// One row of the load table: stored is seeded under key, and check then runs on preferences opened
// afterwards. The name goes into the failure trace.
struct LoadCase
{
    const char *name;
    const char *key;
    QJsonValue stored;
    // A std::function rather than a plain function pointer, because one row's lambda captures a
    // local list.
    std::function<void(const Preferences &)> check;
};

} // namespace

// Each row seeds one stored value and opens a fresh store on it.
TEST_F(PreferencesTest, LoadRulesForStoredMissingAndMistypedValues)
{
    using K = WidgetKind;
    // Expected when the enabled list has the wrong type. An empty array is a valid choice and
    // stays empty, so the two cases must not be merged. The row captures this list by reference,
    // so it has to outlive the table.
    const QList<WidgetKind> sixDefaults = {K::clock, K::weather, K::apps, K::system, K::pomodoro, K::nowPlaying};
    // An unknown name in a list drops just itself, but an element that is no string, such as the 5
    // after "weather", rejects the whole order. Names are matched with their case: "Clock" is
    // dropped and "Scroll" falls back to shrink. A scale may be whole or real, so 2 loads as 2.0,
    // but it must be finite and above zero. Since JSON has no literal for nan or infinity, those
    // rows use an object with a "$real" key. A size needs exactly two finite numbers, while an
    // anchor coordinate may be negative.
    const std::vector<LoadCase> cases = {
        {"order drops unknown names, completes the catalogue", "widgetOrder", strings({"weather", "nope", "clock"}),
         [](const Preferences &p) { EXPECT_EQ(p.widgetOrder(), orderStartingWith({K::weather, K::clock})); }},
        {"order repeating a kind keeps its first place", "widgetOrder", strings({"weather", "clock", "weather"}),
         [](const Preferences &p) { EXPECT_EQ(p.widgetOrder(), orderStartingWith({K::weather, K::clock})); }},
        {"order that is not a list of strings", "widgetOrder", QJsonArray{QStringLiteral("weather"), 5},
         [](const Preferences &p) { EXPECT_EQ(p.widgetOrder(), allCases<WidgetKind>()); }},
        {"order as text", "widgetOrder", QStringLiteral("clock"),
         [](const Preferences &p) { EXPECT_EQ(p.widgetOrder(), allCases<WidgetKind>()); }},
        {"empty enabled list stays empty", "enabledWidgets", QJsonArray(),
         [](const Preferences &p) { EXPECT_TRUE(p.enabledWidgets().isEmpty()); }},
        {"enabled drops unknown names", "enabledWidgets", strings({"weather", "Clock"}),
         [](const Preferences &p) { EXPECT_EQ(p.enabledWidgets(), QList<WidgetKind>{K::weather}); }},
        {"enabled mistyped gives the defaults", "enabledWidgets", QStringLiteral("clock"),
         [&](const Preferences &p) { EXPECT_EQ(p.enabledWidgets(), sixDefaults); }},
        {"overflow scroll", "barOverflow", QStringLiteral("scroll"),
         [](const Preferences &p) { EXPECT_EQ(p.barOverflow(), BarOverflow::scroll); }},
        {"overflow capitalised", "barOverflow", QStringLiteral("Scroll"),
         [](const Preferences &p) { EXPECT_EQ(p.barOverflow(), BarOverflow::shrink); }},
        {"placement known", "placement", QStringLiteral("left"),
         [](const Preferences &p) { EXPECT_EQ(p.placement(), DockPlacement::left); }},
        {"placement unknown", "placement", QStringLiteral("Left"),
         [](const Preferences &p) { EXPECT_EQ(p.placement(), DockPlacement::aboveDock); }},
        {"style mistyped", "style", true, [](const Preferences &p) { EXPECT_EQ(p.style(), DockStyle::dark); }},
        {"accent known", "accent", QStringLiteral("graphite"),
         [](const Preferences &p) { EXPECT_EQ(p.accent(), AccentChoice::graphite); }},
        {"scale real", "scale", real(1.25), [](const Preferences &p) { EXPECT_EQ(p.scale(), 1.25); }},
        {"scale whole number", "scale", 2, [](const Preferences &p) { EXPECT_EQ(p.scale(), 2.0); }},
        {"scale text", "scale", QStringLiteral("big"), [](const Preferences &p) { EXPECT_EQ(p.scale(), 1.0); }},
        {"scale zero", "scale", real(0), [](const Preferences &p) { EXPECT_EQ(p.scale(), 1.0); }},
        {"scale negative", "scale", real(-2), [](const Preferences &p) { EXPECT_EQ(p.scale(), 1.0); }},
        {"scale not a number", "scale", QJsonObject{{QStringLiteral("$real"), QStringLiteral("nan")}},
         [](const Preferences &p) { EXPECT_EQ(p.scale(), 1.0); }},
        {"scale infinite", "scale", QJsonObject{{QStringLiteral("$real"), QStringLiteral("inf")}},
         [](const Preferences &p) { EXPECT_EQ(p.scale(), 1.0); }},
        {"vertical width", "verticalWidth", real(240.5),
         [](const Preferences &p) { EXPECT_EQ(p.verticalWidth(), 240.5); }},
        {"vertical width text", "verticalWidth", QStringLiteral("wide"),
         [](const Preferences &p) { EXPECT_EQ(p.verticalWidth(), std::nullopt); }},
        {"follow dock mistyped stays on", "followDockAutoHide", QStringLiteral("no"),
         [](const Preferences &p) { EXPECT_TRUE(p.followDockAutoHide()); }},
        {"follow dock off", "followDockAutoHide", false,
         [](const Preferences &p) { EXPECT_FALSE(p.followDockAutoHide()); }},
        {"tint bar as number stays off", "tintBar", 1, [](const Preferences &p) { EXPECT_FALSE(p.tintBar()); }},
        {"display name", "displayName", QStringLiteral("HDMI-1"),
         [](const Preferences &p) { EXPECT_EQ(p.displayName(), QStringLiteral("HDMI-1")); }},
        {"display name mistyped", "displayName", 3,
         [](const Preferences &p) { EXPECT_EQ(p.displayName(), std::nullopt); }},
        {"free-form size pair", "freeformSize", QJsonArray{real(300), 120},
         [](const Preferences &p) { EXPECT_EQ(p.freeformSize(), QSizeF(300, 120)); }},
        {"free-form size of one number", "freeformSize", QJsonArray{300},
         [](const Preferences &p) { EXPECT_EQ(p.freeformSize(), std::nullopt); }},
        {"free-form size of three numbers", "freeformSize", QJsonArray{300, 120, 5},
         [](const Preferences &p) { EXPECT_EQ(p.freeformSize(), std::nullopt); }},
        {"free-form size not finite", "freeformSize",
         QJsonArray{QJsonObject{{QStringLiteral("$real"), QStringLiteral("nan")}}, 120},
         [](const Preferences &p) { EXPECT_EQ(p.freeformSize(), std::nullopt); }},
        {"vertical width infinite", "verticalWidth", QJsonObject{{QStringLiteral("$real"), QStringLiteral("inf")}},
         [](const Preferences &p) { EXPECT_EQ(p.verticalWidth(), std::nullopt); }},
        {"free anchor of texts", "freeAnchor", strings({"1", "2"}),
         [](const Preferences &p) { EXPECT_EQ(p.freeAnchor(), std::nullopt); }},
        {"free anchor pair", "freeAnchor", QJsonArray{real(10.5), -4},
         [](const Preferences &p) { EXPECT_EQ(p.freeAnchor(), QPointF(10.5, -4)); }},
    };
    for (const LoadCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Seeding and opening happen anew for every row, so a check sees a value that went through
        // loading and not one left in memory by the row before.
        seed({{QString::fromLatin1(c.key), c.stored}});
        const auto prefs = open();
        c.check(*prefs);
    }
}

TEST_F(PreferencesTest, PinnedAppsKeepMissingFilesButTheShelfDropsThem)
{
    // The file has to be opened before its name is used, because QTemporaryFile picks the name at
    // that point. It is removed when this object is destroyed, so the object must live until both
    // stores have loaded.
    QTemporaryFile existing;
    ASSERT_TRUE(existing.open());
    // The test does not create this path, so it stands for an app or file that has disappeared.
    const QString gone = config.path() + QStringLiteral("/gone.desktop");
    const QJsonArray paths{existing.fileName(), gone};
    // The same two paths go under both keys, so a difference in the results comes from the loading
    // rules: the pinned apps keep both entries, the shelf keeps the existing one.
    seed({{QStringLiteral("pinnedApps"), paths}, {QStringLiteral("shelf"), paths}});
    const AppsPrefs apps(UserDefaults::standard());
    const ShelfPrefs shelf(UserDefaults::standard());
    EXPECT_EQ(apps.pinnedApps(), (QList<QUrl>{QUrl::fromLocalFile(existing.fileName()), QUrl::fromLocalFile(gone)}));
    EXPECT_EQ(shelf.shelf(), QList<QUrl>{QUrl::fromLocalFile(existing.fileName())});
}

TEST_F(PreferencesTest, UnknownKindsInTheStoredOrderAndSetDoNotDisturbTheOthers)
{
    // The unknown name sits between two known ones in the order and ahead of vpn in the enabled
    // list, so a loader that stops at the first unknown name would lose a neighbour.
    seed({{QStringLiteral("widgetOrder"), strings({"vpn", "futureKind", "clock"})},
          {QStringLiteral("enabledWidgets"), strings({"futureKind", "vpn"})}});
    const auto prefs = open();
    // Clock is in the stored order but not enabled, and futureKind is dropped from both lists,
    // which leaves vpn alone.
    EXPECT_EQ(prefs->activeWidgets(), QList<WidgetKind>{WidgetKind::vpn});
    // The size equals the catalogue's, so the unknown name took up no place and the kinds absent
    // from the file were filled in.
    EXPECT_EQ(prefs->widgetOrder().size(), allCases<WidgetKind>().size());
}

TEST_F(PreferencesTest, MigrationCopiesOnlyMissingKeysAndRunsOnce)
{
    // The second argument seeds the earlier product's settings. The city exists on both sides, so
    // Paris must win over Rome; the style and the anchor exist there alone, so they are copied.
    seed({{QStringLiteral("city"), QStringLiteral("Paris")}},
         {{QStringLiteral("city"), QStringLiteral("Rome")},
          {QStringLiteral("style"), QStringLiteral("glass")},
          {QStringLiteral("freeAnchor"), QJsonArray{real(5), real(6)}}});
    {
        // The inner scope destroys this store before the next one opens, so the second open starts
        // with the migration mark already in the file.
        const auto prefs = open();
        EXPECT_EQ(WeatherPrefs(UserDefaults::standard()).city(), QStringLiteral("Paris"));
        EXPECT_EQ(prefs->style(), DockStyle::glass);
        EXPECT_EQ(prefs->freeAnchor(), QPointF(5, 6));
        EXPECT_EQ(stored().value(QStringLiteral("migratedFromTorvi")), QJsonValue(true));
    }
    // A later change in the earlier product's settings is not copied again.
    UserDefaults::domain(QString::fromLatin1(Preferences::earlierProductDomain))
        .set(QStringLiteral("accent"), QStringLiteral("pink"));
    // With the mark present the copy step is skipped: the pink set above stays in the other domain
    // and the accent keeps its default, blue.
    const auto again = open();
    EXPECT_EQ(again->accent(), AccentChoice::blue);
}

TEST_F(PreferencesTest, ActiveProfileFallsBackToTheFirstStoredProfile)
{
    const QString a = QStringLiteral("11111111-1111-1111-1111-111111111111");
    const QString b = QStringLiteral("22222222-2222-2222-2222-222222222222");
    // Builds a complete stored profile. The scale has to be there, since a record lacking it does
    // not decode, while empty lists for order and enabled are accepted.
    const auto profile = [](const QString &id, const QString &name) {
        return QJsonObject{{QStringLiteral("id"), id},          {QStringLiteral("name"), name},
                           {QStringLiteral("widgetOrder"), QJsonArray()}, {QStringLiteral("enabled"), QJsonArray()},
                           {QStringLiteral("placement"), QStringLiteral("top")},
                           {QStringLiteral("style"), QStringLiteral("light")}, {QStringLiteral("scale"), 1}};
    };
    // The list is serialised to JSON here and wrapped by text() when seeded, because this key
    // holds encoded data and not a nested array.
    const QString list = QString::fromUtf8(QJsonDocument(QJsonArray{profile(a, "A"), profile(b, "B")}).toJson());
    const struct
    {
        const char *name;
        QJsonValue stored;
        QString expected;
    } cases[] = {
        {"names the second", b.toLower(), b},
        {"not a UUID", QStringLiteral("nope"), a},
        {"names no stored profile", QStringLiteral("33333333-3333-3333-3333-333333333333"), a},
        {"missing", QJsonValue(QJsonValue::Undefined), a},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QJsonObject values{{QStringLiteral("profiles"), text(list)}};
        // Undefined marks the row in which the key is absent. The other rows store their value,
        // valid or not.
        if (!c.stored.isUndefined())
            values.insert(QStringLiteral("activeProfileID"), c.stored);
        seed(values);
        const auto prefs = open();
        EXPECT_EQ(prefs->activeProfileID(), QUuid::fromString(c.expected));
        // Falling back changes which profile is active and leaves the stored list whole.
        EXPECT_EQ(prefs->profiles().size(), 2);
    }
}

// Every stored list holds one record that decodes and one that does not.
TEST_F(PreferencesTest, OneBadRecordCostsOnlyItselfAndTheOriginalIsKeptAside)
{
    // QString::arg replaces every %1 in a row, so where both records use it they share this id.
    const QString id = QStringLiteral("\"id\":\"AAAAAAAA-AAAA-AAAA-AAAA-AAAAAAAAAAAA\"");
    const struct
    {
        const char *key;
        QString json;
        // Picks the list that belongs to the row's key, so one loop body can count records of
        // different types.
        std::function<qsizetype(const Opened &)> count;
    } cases[] = {
        {"todos", QStringLiteral("[{%1,\"text\":\"Buy milk\",\"done\":false},{\"text\":\"no id\"}]").arg(id),
         [](const Opened &o) { return o.todos.todos().size(); }},
        {"habits", QStringLiteral("[{%1,\"name\":\"Run\",\"doneDays\":[\"2026-12-01\"]},{%1,\"name\":\"x\"}]").arg(id),
         [](const Opened &o) { return o.habits.habits().size(); }},
        {"bookmarks", QStringLiteral("[{%1,\"title\":\"Docs\",\"url\":\"https://a.example\"},{%1,\"title\":5,\"url\":\"\"}]").arg(id),
         [](const Opened &o) { return o.bookmarks.bookmarks().size(); }},
        {"trackedParcels",
         QStringLiteral("[{%1,\"number\":\"1Z\",\"title\":\"Shoes\",\"added\":0,\"events\":[]},"
                        "{%1,\"number\":\"2\",\"title\":\"t\",\"added\":0,\"events\":[],\"carrier\":\"pony\"}]")
             .arg(id),
         [](const Opened &o) { return o.deliveries.trackedParcels().size(); }},
        {"projects", QStringLiteral("[{\"name\":\"Site\"},{\"progress\":10}]"),
         [](const Opened &o) { return o.projects.projects().size(); }},
        {"profiles",
         QStringLiteral("[{%1,\"name\":\"Home\",\"widgetOrder\":[],\"enabled\":[],\"placement\":\"top\","
                        "\"style\":\"dark\",\"scale\":1},{%1,\"name\":\"No scale\",\"widgetOrder\":[],"
                        "\"enabled\":[],\"placement\":\"top\",\"style\":\"dark\"}]")
             .arg(id),
         [](const Opened &o) { return o.prefs->profiles().size(); }},
    };
    for (const auto &c : cases) {
        // The expectations below are shared by all rows, so the key in the trace is what tells
        // which list failed.
        SCOPED_TRACE(c.key);
        const QString key = QString::fromLatin1(c.key);
        const QString aside = key + QLatin1String(Preferences::unreadableSuffix);
        seed({{key, text(c.json)}});
        Opened o;
        EXPECT_EQ(c.count(o), 1);
        // Loading alone must set the original aside, before anything is assigned. The copy holds
        // both records, the good one included, exactly as seeded.
        EXPECT_EQ(stored().value(aside), text(c.json));
        // The next write replaces the list; the original stays aside.
        o.todos.setTodos(o.todos.todos());
        // All the lists are written back in every pass, though one of them was seeded, so the loop
        // needs no setter per row.
        o.habits.setHabits(o.habits.habits());
        o.bookmarks.setBookmarks(o.bookmarks.bookmarks());
        o.deliveries.setTrackedParcels(o.deliveries.trackedParcels());
        o.projects.setProjects(o.projects.projects());
        o.prefs->setProfiles(o.prefs->profiles());
        // The list is now down to the one record that decoded, and the copy still has two. A write
        // must therefore leave the copy alone, or the bad record would be lost.
        EXPECT_EQ(storedJson(key).toArray().size(), 1);
        EXPECT_EQ(stored().value(aside), text(c.json));
    }
}

TEST_F(PreferencesTest, ListThatIsNoJsonOrMistypedLoadsEmptyAndIsKeptAside)
{
    // The rows fail at different stages: the first breaks off in the middle of a value, the second
    // parses to an object, and the third has the wrong stored type. Its text "[]" would parse as
    // an empty list, yet it is set aside as well, because it is a plain string and not data.
    const struct
    {
        const char *name;
        QJsonValue stored;
    } cases[] = {
        {"not JSON", text(QStringLiteral("[{\"id\": tru"))},
        {"JSON but no array", text(QStringLiteral("{\"text\":\"a\"}"))},
        {"a string instead of data", QStringLiteral("[]")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        seed({{QStringLiteral("todos"), c.stored}});
        TodosPrefs todos(UserDefaults::standard());
        EXPECT_TRUE(todos.todos().isEmpty());
        TodoItem item;
        item.text = QStringLiteral("new");
        // Writing after a failed load replaces the damaged value with a list of one, which is why
        // the original must already be under the other key by then.
        todos.setTodos({item});
        EXPECT_EQ(storedJson(QStringLiteral("todos")).toArray().size(), 1);
        // The comparison is with the value as seeded, so the third row also requires the copy to
        // keep its type as a string.
        EXPECT_EQ(stored().value(QStringLiteral("todos.unreadable")), c.stored);
    }
}

TEST_F(PreferencesTest, ListsThatDecodeWholeSetNothingAside)
{
    seed({{QStringLiteral("todos"), text(QStringLiteral("[]"))}});
    // Constructing the stores is the step under test; the check reads the file and not this
    // object. An empty list decodes whole, so it must not be treated like an unreadable one.
    const Opened o;
    EXPECT_FALSE(stored().contains(QStringLiteral("todos.unreadable")));
}

TEST_F(PreferencesTest, FavoriteContactLoadsNullMissingAndBadAsNone)
{
    // Three of the rows load as no contact, so the aside flag is what separates them: a stored
    // null is a valid way to say none and leaves no copy, while a record without a name or broken
    // JSON does.
    const struct
    {
        const char *name;
        QJsonValue stored;
        std::optional<QString> contact;
        bool aside;
    } cases[] = {
        {"a contact", text(QStringLiteral("{\"name\":\"Ada\",\"phone\":\"+39 02\"}")), QStringLiteral("Ada"), false},
        {"null", text(QStringLiteral("null")), std::nullopt, false},
        {"no name", text(QStringLiteral("{\"phone\":\"1\"}")), std::nullopt, true},
        {"not JSON", text(QStringLiteral("{")), std::nullopt, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        seed({{QStringLiteral("favoriteContact"), c.stored}});
        // The store is a temporary that is gone after this statement, so auto takes a copy of the
        // result.
        const auto contact = ContactsPrefs(UserDefaults::standard()).favoriteContact();
        // Reduces the contact to its name, so a row can state its expectation as an optional
        // string.
        EXPECT_EQ(contact ? std::optional(contact->name) : std::nullopt, c.contact);
        EXPECT_EQ(stored().contains(QStringLiteral("favoriteContact.unreadable")), c.aside);
    }
}

TEST_F(PreferencesTest, AllProfilesUnreadableMakesADefaultFromTheCurrentLayout)
{
    // The single profile has no id and so does not decode, which leaves no profile to activate.
    // The placement is seeded under its own key to tell the current layout from the defaults.
    seed({{QStringLiteral("profiles"), text(QStringLiteral("[{\"name\":\"No id\"}]"))},
          {QStringLiteral("placement"), QStringLiteral("right")}});
    const auto prefs = open();
    ASSERT_EQ(prefs->profiles().size(), 1);
    EXPECT_EQ(prefs->profiles().first().name, QStringLiteral("Default"));
    // "right" can only have come from the seeded placement, since the default is aboveDock. The
    // new profile thus records the layout in use.
    EXPECT_EQ(prefs->profiles().first().placement, QStringLiteral("right"));
    EXPECT_EQ(prefs->profiles().first().id, prefs->activeProfileID());
    EXPECT_EQ(stored().value(QStringLiteral("profiles.unreadable")), text(QStringLiteral("[{\"name\":\"No id\"}]")));
}

TEST_F(PreferencesTest, EveryRecordListSurvivesTheStore)
{
    // The time ends in 123 milliseconds, so a store that rounds to whole seconds would fail the
    // equality checks below.
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(1'800'000'000'123, Qt::UTC);
    TodoItem todo;
    todo.text = QStringLiteral("Call Ada");
    todo.done = true;
    Habit habit;
    habit.name = QStringLiteral("Read");
    habit.doneDays = {QStringLiteral("2026-12-01"), QStringLiteral("2026-12-03")};
    Bookmark bookmark;
    bookmark.title = QStringLiteral("News");
    // The query characters and the letter outside ASCII must come back unchanged.
    bookmark.url = QStringLiteral("https://news.example/?q=1&x=ü");
    TrackedParcel parcel;
    parcel.number = QStringLiteral("1Z999");
    parcel.title = QStringLiteral("Shoes");
    parcel.carrier = KnownCarrier::ups;
    parcel.added = when;
    // The event's last field is left empty here, as is the contact's second one below, so that
    // absent values are also shown to come back absent.
    parcel.events = {TrackedEvent{QStringLiteral("Out for delivery"), QStringLiteral("Today"), std::nullopt}};
    ProjectItem project;
    project.name = QStringLiteral("Site");
    project.updated = when;
    project.tasks = {ProjectTask{QUuid::createUuid(), QStringLiteral("Draft"), true}};
    FavoriteContact contact{QStringLiteral("Ada"), std::nullopt, QStringLiteral("ada@example.org")};

    // Declared outside the block because it is compared after the stores that produced it are
    // gone.
    QList<LayoutProfile> profiles;
    {
        Opened o;
        const auto &prefs = o.prefs;
        o.todos.setTodos({todo});
        o.habits.setHabits({habit});
        o.bookmarks.setBookmarks({bookmark});
        o.deliveries.setTrackedParcels({parcel});
        o.projects.setProjects({project});
        o.contacts.setFavoriteContact(contact);
        prefs->setFreeAnchor(QPointF(12, 34));
        prefs->setFreeformSize(QSizeF(300, 120));
        prefs->setVerticalWidth(220);
        // Added after the anchor, size and width are set, so the new profile takes in the changed
        // layout.
        prefs->addProfile();
        profiles = prefs->profiles();
    }
    UserDefaults::resetAll();
    // These stores are constructed after the first set was destroyed and the defaults were reset,
    // so the values below have to come from what was saved.
    const Opened o;
    EXPECT_EQ(o.todos.todos(), QList<TodoItem>{todo});
    EXPECT_EQ(o.habits.habits(), QList<Habit>{habit});
    EXPECT_EQ(o.bookmarks.bookmarks(), QList<Bookmark>{bookmark});
    EXPECT_EQ(o.deliveries.trackedParcels(), QList<TrackedParcel>{parcel});
    EXPECT_EQ(o.projects.projects(), QList<ProjectItem>{project});
    EXPECT_EQ(o.contacts.favoriteContact(), contact);
    EXPECT_EQ(o.prefs->profiles(), profiles);
    // The profile keeps the anchor as a list of x and y, so the point (12, 34) appears as two
    // numbers.
    EXPECT_EQ(profiles.last().freeAnchor, (QList<double>{12, 34}));
}

// Every id a settings file or a layout profile may hold, the retired one included, as written
// by every earlier version: an id must never change, or a user's bar loses that tile.
TEST_F(PreferencesTest, StoredLayoutKeepsEverySavedId)
{
    const char *const saved[] = {
        "clock", "worldClock", "weather", "calendar", "stocks", "crypto", "converter", "apps", "system", "network",
        "devices", "toggles", "pomodoro", "todos", "reminders", "notes", "quick", "ask", "amazon", "downloads",
        "shelf", "colorPicker", "clipboard", "nowPlaying", "yearProgress", "monthProgress", "dayProgress", "water",
        "screenshot", "photos", "micMute", "storage", "ascii", "projects", "stopwatch", "voiceMemo", "emoji",
        "audioOutput", "webSearch", "fileSearch", "appSwitcher", "bookmarks", "hourlyForecast", "wind",
        "sunriseSunset", "cpuChart", "ramChart", "networkChart", "week", "agenda", "nextMeeting", "mail", "contact",
        "stocksCompact", "flipClock", "analogClockLight", "analogClockDark", "download", "upload", "mirroring",
        "countdown", "habits", "moonPhase", "qrCode", "batteryHealth", "keepAwake", "airpods", "translate",
        "aiUsage", "stocksPage2", "stocksPage3", "stocksPage4", "date", "events", "analogClockLightSmall",
        "analogClockDarkSmall", "dayPlan", "agendaList", "deliveries", "yourYear", "projectsPage2", "projectsPage3",
        "projectsPage4", "projectsPage5", "projectsPage6", "daytime", "night", "uvIndex", "ipAddress", "holidays",
        "siteStatus", "devTools", "drinks", "vpn",
    };
    QStringList ids;
    for (const char *id : saved)
        ids.prepend(QString::fromLatin1(id)); // reversed, so the catalogue order cannot stand in for it
    seed({{QStringLiteral("widgetOrder"), QJsonArray::fromStringList(ids)}});
    const auto prefs = open();
    // Just the front of the loaded order is compared, since kinds missing from the saved list may
    // follow it.
    EXPECT_EQ(prefs->widgetOrderNames().mid(0, ids.size()), ids);

    // And written back as read.
    prefs->setWidgetOrderNames(QStringList(ids.rbegin(), ids.rend()));
    // The order was reversed just before, so this call is a real change and cannot pass merely
    // because the file already held these ids.
    prefs->setWidgetOrderNames(ids);
    EXPECT_EQ(stored().value(QStringLiteral("widgetOrder")).toArray(), QJsonArray::fromStringList(ids));
}

// The file edited by hand while the bar runs: the values kept in memory follow, announced as a
// change from the settings window is, and values the edit left alone are not announced.
TEST_F(PreferencesTest, AHandEditWhileRunningReachesTheCachedValues)
{
    seed({{QStringLiteral("scale"), real(1.0)}, {QStringLiteral("placement"), QStringLiteral("aboveDock")}});
    const auto prefs = open();
    // Saves what opening the store left pending, so that the news of it is handled before the
    // spies are attached and does not enter their counts.
    UserDefaults::flushAll();
    QCoreApplication::processEvents(); // the first write's news, which starts the watch
    QSignalSpy scale(prefs.get(), &Preferences::scaleChanged);
    QSignalSpy placement(prefs.get(), &Preferences::placementChanged);
    QSignalSpy style(prefs.get(), &Preferences::styleChanged);

    // Starts from the complete stored object and changes two keys, so the profiles, the active id
    // and the migration mark stay as they were and count as untouched.
    QJsonObject edited = stored();
    edited.insert(QStringLiteral("scale"), real(1.5));
    edited.insert(QStringLiteral("placement"), QStringLiteral("left"));
    QFile file(filePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QJsonDocument(edited).toJson());
    // Closing flushes the buffered text to disk, which has to happen before the wait below.
    file.close();

    // The change arrives through the event loop some time after the write, so the test waits until
    // both values have followed.
    EXPECT_TRUE(eventually([&] { return prefs->scale() == 1.5 && prefs->placement() == DockPlacement::left; }));
    EXPECT_EQ(scale.count(), 1);
    EXPECT_EQ(placement.count(), 1);
    EXPECT_EQ(style.count(), 0);
    // The program's own change afterwards is not read back as another edit.
    prefs->setScale(2.0);
    UserDefaults::flushAll();
    // Keeps the event loop running for 300 ms, so that a late notice about the program's own write
    // would still be delivered before the counts are read.
    QTest::qWait(300);
    EXPECT_EQ(prefs->scale(), 2.0);
    // One signal came from the hand edit to 1.5 and one from setScale(2.0). A third would mean
    // that the store had taken its own write for an outside edit.
    EXPECT_EQ(scale.count(), 2);
}
