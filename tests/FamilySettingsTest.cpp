/*
 * Checks the settings classes of the widget families against the JSON file they share. The tests
 * seed the file or assign through a setter, and then compare three things: what the getters
 * return, what the file holds, and which change signals were sent. The first part covers all
 * families at once through the Families struct: a full file must survive reading and writing back,
 * and wrong values must fall back or be clamped. The later tests look at single rules, such as two
 * objects on one key, normalised lists and records that cannot be encoded.
 */
#include "PreferencesFixture.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryFile>

#include <climits>
#include <cmath>
#include <functional>

#include "Widgets/Apps/AppsPrefs.h"
#include "Widgets/Bookmarks/BookmarksPrefs.h"
#include "Widgets/Calendar/CalendarPrefs.h"
#include "Widgets/ColorPicker/ColorPickerPrefs.h"
#include "Widgets/Contacts/ContactsPrefs.h"
#include "Widgets/Countdown/CountdownPrefs.h"
#include "Widgets/Deliveries/DeliveriesPrefs.h"
#include "Widgets/Devices/DevicesPrefs.h"
#include "Widgets/DotProgress/DotProgressPrefs.h"
#include "Widgets/Emoji/EmojiPrefs.h"
#include "Widgets/FocusTimer/FocusTimerPrefs.h"
#include "Widgets/Habits/HabitsPrefs.h"
#include "Widgets/Markets/MarketsPrefs.h"
#include "Widgets/Notes/NotesPrefs.h"
#include "Widgets/Projects/ProjectsPrefs.h"
#include "Widgets/Shelf/ShelfPrefs.h"
#include "Widgets/Todos/TodosPrefs.h"
#include "Widgets/Water/WaterPrefs.h"
#include "Widgets/Weather/WeatherPrefs.h"
#include "Widgets/WorldClock/WorldClockPrefs.h"

namespace {

// Every family's settings, opened on the application's settings file.
struct Families
{
    // Has to stay the first member: members are initialised in the order of declaration, and the
    // settings objects below are all built from this reference. They therefore share one store.
    UserDefaults &d = UserDefaults::standard();
    AppsPrefs apps{d};
    BookmarksPrefs bookmarks{d};
    CalendarPrefs calendar{d};
    ColorPickerPrefs colorPicker{d};
    ContactsPrefs contacts{d};
    CountdownPrefs countdown{d};
    DeliveriesPrefs deliveries{d};
    DevicesPrefs devices{d};
    DotProgressPrefs dotProgress{d};
    EmojiPrefs emoji{d};
    FocusTimerPrefs focusTimer{d};
    HabitsPrefs habits{d};
    MarketsPrefs markets{d};
    NotesPrefs notes{d};
    ProjectsPrefs projects{d};
    ShelfPrefs shelf{d};
    TodosPrefs todos{d};
    WaterPrefs water{d};
    WeatherPrefs weather{d};
    WorldClockPrefs worldClock{d};
};

const QString kId1 = QStringLiteral("11111111-2222-3333-4444-555555555555");
const QString kId2 = QStringLiteral("AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE");

// Text that is not a valid id gives a null QUuid and no error.
QUuid uuid(const QString &text)
{
    return QUuid::fromString(text);
}

// A settings file holding every family key in the form the program has always written it.
QJsonObject everyFamilyKey(const QString &shelfFile)
{
    // Wraps a record in the tagged form the file uses: an object whose only key is "$text" and
    // whose value is the record's JSON as a string.
    const auto text = [](const char *json) { return QJsonObject{{QStringLiteral("$text"), QString::fromUtf8(json)}}; };
    // Simple settings are plain JSON values, moments are "$date" objects and records are "$text"
    // objects. Many values differ from the defaults on purpose, such as 10 for waterGoal where the
    // default is 8, and 40 for focusMinutes where it is 25, so a key that is not read cannot pass
    // unnoticed.
    return {
        {QStringLiteral("city"), QStringLiteral("Lisbon, Portugal")},
        {QStringLiteral("stockSymbols"), QStringLiteral("aapl; TSLA")},
        {QStringLiteral("cryptoRanking"), QStringLiteral("marketCap")},
        {QStringLiteral("pinnedApps"), QJsonArray{QStringLiteral("/opt/gone.desktop")}},
        {QStringLiteral("worldClocks"), QStringLiteral("Europe/Rome, Asia/Tokyo")},
        {QStringLiteral("quickNote"), QStringLiteral("milk\neggs")},
        {QStringLiteral("pickedColors"), QJsonArray{QStringLiteral("#FF0000"), QStringLiteral("#00FF00")}},
        {QStringLiteral("favoriteEmoji"), QStringLiteral("🙂")},
        {QStringLiteral("shelf"), QJsonArray{shelfFile}},
        {QStringLiteral("batteryAlertsEnabled"), true},
        {QStringLiteral("batteryAlertThreshold"), 30},
        {QStringLiteral("batteryAlertLead"), 90},
        {QStringLiteral("meetingReminders"), true},
        {QStringLiteral("remindersListID"), QStringLiteral("list-7")},
        {QStringLiteral("deliverySource"), QStringLiteral("seventeenTrack")},
        {QStringLiteral("waterGoal"), 10},
        {QStringLiteral("waterInterval"), 45},
        {QStringLiteral("waterReminders"), false},
        {QStringLiteral("waterCount"), 3},
        {QStringLiteral("waterDay"), QStringLiteral("2026-12-17")},
        {QStringLiteral("focusMinutes"), 40},
        {QStringLiteral("focusModeEnabled"), true},
        {QStringLiteral("focusOnShortcut"), QStringLiteral("Deep Work On")},
        {QStringLiteral("focusOffShortcut"), QStringLiteral("Deep Work Off")},
        {QStringLiteral("countdownTitle"), QStringLiteral("Trip")},
        {QStringLiteral("countdownDate"), QJsonObject{{QStringLiteral("$date"), QStringLiteral("2027-01-01T10:00:00.000Z")}}},
        {QStringLiteral("birthday"), QJsonObject{{QStringLiteral("$date"), QStringLiteral("1990-05-09T22:00:00.000Z")}}},
        {QStringLiteral("habits"),
         text(R"([{"doneDays":["2026-12-01","2026-12-02"],"id":"AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE","name":"Run"}])")},
        {QStringLiteral("bookmarks"),
         text(R"([{"id":"11111111-2222-3333-4444-555555555555","title":"Docs","url":"https://example.org/docs"}])")},
        {QStringLiteral("todos"),
         text(R"([{"done":false,"id":"11111111-2222-3333-4444-555555555555","text":"Call"},)"
              R"({"done":true,"id":"AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE","text":"Post"}])")},
        {QStringLiteral("projects"),
         text(R"([{"colorIndex":2,"id":"11111111-2222-3333-4444-555555555555","name":"Site","nextStep":"Ship",)"
              R"("progress":40,"tasks":[],"updated":800000000}])")},
        {QStringLiteral("trackedParcels"),
         text(R"([{"added":800000000,"events":[],"id":"11111111-2222-3333-4444-555555555555",)"
              R"("number":"1Z999","title":"Boots"}])")},
        {QStringLiteral("favoriteContact"), text(R"({"email":"ann@example.org","name":"Ann"})")},
    };
}

} // namespace

// No stored setting moves: a file written by earlier versions reads back through the families'
// settings, and writing each value back leaves the file as it was.
TEST_F(PreferencesTest, EveryFamilyKeyReadsBackAndWritesBackUnchanged)
{
    QTemporaryFile shelfFile;
    // The file gets its final name when it is opened, so this has to come before fileName(). It
    // then exists until the end of the test.
    ASSERT_TRUE(shelfFile.open());
    const QJsonObject file = everyFamilyKey(shelfFile.fileName());
    // Seeded before the settings objects are made, so that nothing they load on construction can
    // predate the file.
    seed(file);
    Families f;

    EXPECT_EQ(f.weather.city(), QStringLiteral("Lisbon, Portugal"));
    // The list is a normalised view of the stored text "aapl; TSLA": split, trimmed and in
    // capitals. The text itself is not touched by reading it.
    EXPECT_EQ(f.markets.stockSymbolList(), (QStringList{"AAPL", "TSLA"}));
    EXPECT_EQ(f.markets.cryptoRanking(), CryptoRanking::marketCap);
    // The file holds a plain path, while the getter returns it as a local file URL. A pinned app
    // comes back whether or not its file exists.
    EXPECT_EQ(f.apps.pinnedApps(), QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/opt/gone.desktop"))});
    EXPECT_EQ(f.worldClock.worldClockZoneIds(), (QStringList{"Europe/Rome", "Asia/Tokyo"}));
    EXPECT_EQ(f.notes.quickNote(), QStringLiteral("milk\neggs"));
    EXPECT_EQ(f.colorPicker.pickedColors(), (QStringList{"#FF0000", "#00FF00"}));
    EXPECT_EQ(f.emoji.favoriteEmoji(), QStringLiteral("🙂"));
    EXPECT_EQ(f.shelf.shelf(), QList<QUrl>{QUrl::fromLocalFile(shelfFile.fileName())});
    EXPECT_TRUE(f.devices.batteryAlertsEnabled());
    EXPECT_EQ(f.devices.batteryAlertThreshold(), 30);
    EXPECT_EQ(f.devices.batteryAlertLead(), 90);
    EXPECT_TRUE(f.calendar.meetingReminders());
    EXPECT_EQ(f.calendar.remindersListID(), QStringLiteral("list-7"));
    EXPECT_EQ(f.deliveries.deliverySource(), DeliverySource::seventeenTrack);
    EXPECT_EQ(f.water.waterGoal(), 10);
    EXPECT_EQ(f.water.waterInterval(), 45);
    EXPECT_FALSE(f.water.waterReminders());
    EXPECT_EQ(f.water.waterCount(), 3);
    EXPECT_EQ(f.water.waterDay(), QStringLiteral("2026-12-17"));
    // The size is asserted before an element is read, because indexing an empty list would abort
    // the whole test program.
    ASSERT_EQ(f.bookmarks.bookmarks().size(), 1);
    EXPECT_EQ(f.bookmarks.bookmarks()[0].url, QStringLiteral("https://example.org/docs"));
    ASSERT_EQ(f.todos.todos().size(), 2);
    EXPECT_EQ(f.todos.todos()[1].id, uuid(kId2));
    EXPECT_TRUE(f.todos.todos()[1].done);
    ASSERT_EQ(f.projects.projects().size(), 1);
    EXPECT_EQ(f.projects.projects()[0].progress, 40);
    ASSERT_EQ(f.deliveries.trackedParcels().size(), 1);
    EXPECT_EQ(f.deliveries.trackedParcels()[0].number, QStringLiteral("1Z999"));
    // Guards the arrow below, which needs the optional to hold a value.
    ASSERT_TRUE(f.contacts.favoriteContact());
    EXPECT_EQ(f.contacts.favoriteContact()->email, QStringLiteral("ann@example.org"));
    EXPECT_EQ(f.focusTimer.focusMinutes(), 40);
    EXPECT_TRUE(f.focusTimer.focusModeEnabled());
    EXPECT_EQ(f.focusTimer.focusOnShortcut(), QStringLiteral("Deep Work On"));
    EXPECT_EQ(f.focusTimer.focusOffShortcut(), QStringLiteral("Deep Work Off"));
    EXPECT_EQ(f.countdown.countdownTitle(), QStringLiteral("Trip"));
    EXPECT_EQ(f.countdown.countdownDate(), QDateTime(QDate(2027, 1, 1), QTime(10, 0), Qt::UTC));
    // A birthday is kept as a moment and not as a day: 22:00 UTC on the 9th is midnight on the
    // 10th two hours further east, so the time has to survive.
    EXPECT_EQ(f.dotProgress.birthday(), QDateTime(QDate(1990, 5, 9), QTime(22, 0), Qt::UTC));
    ASSERT_EQ(f.habits.habits().size(), 1);
    EXPECT_EQ(f.habits.habits()[0].doneDays.size(), 2);

    // From here each setter is given what its own getter returns. A getter that loses something,
    // or a setter that stores another form, shows up as a difference in the file.
    f.weather.setCity(f.weather.city());
    // Writes back the raw text and not the list. The normalised list would be stored as "AAPL,
    // TSLA" and no longer match the seeded "aapl; TSLA".
    f.markets.setStockSymbols(f.markets.stockSymbols());
    f.markets.setCryptoRanking(f.markets.cryptoRanking());
    f.apps.setPinnedApps(f.apps.pinnedApps());
    f.worldClock.setWorldClocks(f.worldClock.worldClocks());
    f.notes.setQuickNote(f.notes.quickNote());
    f.colorPicker.setPickedColors(f.colorPicker.pickedColors());
    f.emoji.setFavoriteEmoji(f.emoji.favoriteEmoji());
    f.shelf.setShelf(f.shelf.shelf());
    f.devices.setBatteryAlertsEnabled(f.devices.batteryAlertsEnabled());
    f.devices.setBatteryAlertThreshold(f.devices.batteryAlertThreshold());
    f.devices.setBatteryAlertLead(f.devices.batteryAlertLead());
    f.calendar.setMeetingReminders(f.calendar.meetingReminders());
    f.calendar.setRemindersListID(f.calendar.remindersListID());
    f.deliveries.setDeliverySource(f.deliveries.deliverySource());
    f.deliveries.setTrackedParcels(f.deliveries.trackedParcels());
    f.water.setWaterGoal(f.water.waterGoal());
    f.water.setWaterInterval(f.water.waterInterval());
    f.water.setWaterReminders(f.water.waterReminders());
    f.water.setWaterCount(f.water.waterCount());
    f.water.setWaterDay(f.water.waterDay());
    f.bookmarks.setBookmarks(f.bookmarks.bookmarks());
    f.todos.setTodos(f.todos.todos());
    f.projects.setProjects(f.projects.projects());
    // The getter's optional is passed on as it is, so no contact would be a valid argument too.
    f.contacts.setFavoriteContact(f.contacts.favoriteContact());
    f.focusTimer.setFocusMinutes(f.focusTimer.focusMinutes());
    f.focusTimer.setFocusModeEnabled(f.focusTimer.focusModeEnabled());
    f.focusTimer.setFocusOnShortcut(f.focusTimer.focusOnShortcut());
    f.focusTimer.setFocusOffShortcut(f.focusTimer.focusOffShortcut());
    f.countdown.setCountdownTitle(f.countdown.countdownTitle());
    f.countdown.setCountdownDate(f.countdown.countdownDate());
    f.dotProgress.setBirthday(f.dotProgress.birthday());
    f.habits.setHabits(f.habits.habits());

    // Read once after all the setters, so it also shows that writing one key leaves the others in
    // place.
    const QJsonObject after = stored();
    // The note has moved to a file of its own, as it was.
    EXPECT_FALSE(after.contains(QStringLiteral("quickNote")));
    EXPECT_EQ(NotesPrefs::noteFile().string(QStringLiteral("quickNote")), QStringLiteral("milk\neggs"));
    // Walks over the seeded keys and not over the result, so a lost or altered key fails while an
    // additional one does not.
    for (auto it = file.begin(); it != file.end(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        const QJsonValue was = it.value();
        if (it.key() == QLatin1String("quickNote"))
            continue;
        // Records are compared after parsing, so the order of keys and the spacing inside their
        // text may change. Any other value has to equal the seeded one exactly.
        if (was.isObject() && was.toObject().contains(QStringLiteral("$text")))
            EXPECT_EQ(storedJson(it.key()), RecordCoding::parse(was[QStringLiteral("$text")].toString().toUtf8()).value());
        else
            EXPECT_EQ(after.value(it.key()), was);
    }
}

// Each row seeds one stored value of the wrong type or an unknown name: the family falls back
// to its default, and an unreadable list is kept aside before the next write replaces it.
TEST_F(PreferencesTest, FamilySettingsReadStrictly)
{
    // Two outcomes are mixed here. A value of the wrong kind gives the default: "45" as text and
    // 45.5 both read as 25 focus minutes. A whole number out of range is clamped instead: 0
    // becomes 1 and 99999999999999 becomes 600, while the same number as waterCount becomes
    // INT_MAX.
    const struct
    {
        const char *key;
        // Booleans and numbers do not stand in for each other: true is not a threshold of 1, and 0
        // does not switch waterReminders off.
        QJsonValue stored;
        std::function<void(const Families &)> check;
    } cases[] = {
        {"city", 5, [](const Families &f) { EXPECT_EQ(f.weather.city(), QStringLiteral("Milan")); }},
        {"cryptoRanking", QStringLiteral("volume"),
         [](const Families &f) { EXPECT_EQ(f.markets.cryptoRanking(), CryptoRanking::mostTraded); }},
        {"deliverySource", QStringLiteral("post"),
         [](const Families &f) { EXPECT_EQ(f.deliveries.deliverySource(), std::nullopt); }},
        {"batteryAlertThreshold", true, [](const Families &f) { EXPECT_EQ(f.devices.batteryAlertThreshold(), 50); }},
        {"waterGoal", real(9.5), [](const Families &f) { EXPECT_EQ(f.water.waterGoal(), 8); }},
        {"waterCount", QJsonObject{{QStringLiteral("$integer"), QStringLiteral("99999999999999")}},
         [](const Families &f) { EXPECT_EQ(f.water.waterCount(), INT_MAX); }},
        {"waterReminders", 0, [](const Families &f) { EXPECT_TRUE(f.water.waterReminders()); }},
        {"pickedColors", QJsonArray{1, 2}, [](const Families &f) { EXPECT_TRUE(f.colorPicker.pickedColors().isEmpty()); }},
        {"remindersListID", 3, [](const Families &f) { EXPECT_EQ(f.calendar.remindersListID(), std::nullopt); }},
        {"focusMinutes", 0, [](const Families &f) { EXPECT_EQ(f.focusTimer.focusMinutes(), 1); }},
        {"focusMinutes", QJsonObject{{QStringLiteral("$integer"), QStringLiteral("99999999999999")}},
         [](const Families &f) { EXPECT_EQ(f.focusTimer.focusMinutes(), 600); }},
        {"focusMinutes", QStringLiteral("45"), [](const Families &f) { EXPECT_EQ(f.focusTimer.focusMinutes(), 25); }},
        {"focusMinutes", real(45.5), [](const Families &f) { EXPECT_EQ(f.focusTimer.focusMinutes(), 25); }},
        {"countdownDate", QStringLiteral("2027-01-01"),
         [](const Families &f) { EXPECT_EQ(f.countdown.countdownDate(), std::nullopt); }},
        {"focusOnShortcut", true,
         [](const Families &f) { EXPECT_EQ(f.focusTimer.focusOnShortcut(), QStringLiteral("Tamsel Focus On")); }},
        {"todos", QStringLiteral("[]"), [](const Families &f) { EXPECT_TRUE(f.todos.todos().isEmpty()); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        // Each row gets its own file content and, below, its own settings objects, so a value held
        // by an earlier object cannot hide a wrong read.
        seed({{QString::fromLatin1(c.key), c.stored}});
        const Families f;
        c.check(f);
    }
    EXPECT_EQ(stored().value(QStringLiteral("todos") + QLatin1String(unreadableSettingSuffix)), QStringLiteral("[]"));
}

TEST_F(PreferencesTest, FamilySettingsWriteTheirStoredFormAndNotifyEvenWhenEqual)
{
    Families f;
    QSignalSpy city(&f.weather, &WeatherPrefs::cityChanged);
    // Nothing is seeded here, so this assigns the default. It must still send the signal and put
    // the key into the file.
    f.weather.setCity(f.weather.city());
    EXPECT_EQ(city.count(), 1);
    EXPECT_EQ(stored().value(QStringLiteral("city")), QStringLiteral("Milan"));

    // For this setting and the next, no value means that the key is taken out of the file.
    f.deliveries.setDeliverySource(std::nullopt);
    f.calendar.setRemindersListID(std::nullopt);
    f.countdown.setCountdownDate(QDateTime(QDate(2027, 3, 1), QTime(9, 30), Qt::UTC));
    f.dotProgress.setBirthday(QDateTime()); // an invalid date empties the setting
    // Unlike the two optionals above, an empty contact is not removed from the file: it stays as a
    // record whose text is "null", as checked below.
    f.contacts.setFavoriteContact(std::nullopt);
    f.apps.setPinnedApps({QUrl::fromLocalFile(QStringLiteral("/opt/a b.desktop"))});
    // Taken after all the assignments, so the checks below look at one and the same state.
    const QJsonObject file = stored();
    EXPECT_FALSE(file.contains(QStringLiteral("deliverySource")));
    EXPECT_FALSE(file.contains(QStringLiteral("remindersListID")));
    // Moments are written in UTC with milliseconds and a closing Z, even when the seconds are
    // zero.
    EXPECT_EQ(file.value(QStringLiteral("countdownDate")),
              (QJsonObject{{QStringLiteral("$date"), QStringLiteral("2027-03-01T09:30:00.000Z")}}));
    EXPECT_FALSE(file.contains(QStringLiteral("birthday")));
    EXPECT_EQ(f.dotProgress.birthday(), std::nullopt);
    EXPECT_EQ(file.value(QStringLiteral("favoriteContact")), text(QStringLiteral("null")));
    // Stored as a path and not as a URL, so the space stays a space and is not written as %20.
    EXPECT_EQ(file.value(QStringLiteral("pinnedApps")), QJsonArray{QStringLiteral("/opt/a b.desktop")});
}

// Two objects on one key (the bar's copy that keeps the stock pages, a tile's model and a
// panel's) stay in step whichever writes.
TEST_F(PreferencesTest, AWriteByAnotherObjectIsReadAgainAndPublished)
{
    // Two independent objects on the same store; neither knows of the other, so news of a write
    // can reach the second only through what they share.
    MarketsPrefs one(UserDefaults::standard());
    MarketsPrefs other(UserDefaults::standard());
    QSignalSpy ownSpy(&one, &MarketsPrefs::stockSymbolsChanged);
    QSignalSpy otherSpy(&other, &MarketsPrefs::stockSymbolsChanged);
    one.addStock(QStringLiteral("ibm"));
    // Exactly one signal also for the writer: it must not announce its own write a second time
    // when the store reports the change.
    EXPECT_EQ(ownSpy.count(), 1);
    EXPECT_EQ(otherSpy.count(), 1);
    // The signal alone is not enough. The second object has to return the new list, with the added
    // symbol in capitals at its end.
    EXPECT_EQ(other.stockSymbolList().last(), QStringLiteral("IBM"));
}

TEST_F(PreferencesTest, FocusMinutesAreClampedOnAssignmentAfterTheRawValueIsSeen)
{
    FocusTimerPrefs prefs(UserDefaults::standard());
    QList<int> seen;
    // Reads the value inside the signal, so the list records what a listener would find at that
    // moment.
    QObject::connect(&prefs, &FocusTimerPrefs::focusMinutesChanged, [&] { seen.append(prefs.focusMinutes()); });
    // Only the first entry names its type; the plain braces after it take theirs from there, so it
    // cannot be shortened to match the others.
    for (const auto &[assigned, kept] : {std::pair{0, 1}, {601, 600}, {600, 600}, {-5, 1}}) {
        // Each turn counts only its own signals.
        seen.clear();
        prefs.setFocusMinutes(assigned);
        EXPECT_EQ(prefs.focusMinutes(), kept);
        // The file ends up with the clamped value, whatever was published on the way.
        EXPECT_EQ(stored().value(QStringLiteral("focusMinutes")), kept);
        // An assignment of 601 is first announced as given and then corrected, so listeners see
        // 601 and then 600. 600 lies in the range and is announced once. Code that reacts to this
        // signal must therefore cope with a value outside 1 to 600 for a moment.
        EXPECT_EQ(seen, assigned == kept ? QList<int>{kept} : (QList<int>{assigned, kept}));
    }
}

TEST_F(PreferencesTest, StockSymbolsAreNormalisedAddedAndRemoved)
{
    MarketsPrefs markets(UserDefaults::standard());
    // Semicolons, commas, spaces and tabs all separate symbols, and empty pieces vanish. The
    // second aapl is dropped as a duplicate, and the order of first appearance is kept.
    markets.setStockSymbols(QStringLiteral("aapl; msft  aapl,,nvda\t"));
    EXPECT_EQ(markets.stockSymbolList(), (QStringList{"AAPL", "MSFT", "NVDA"}));
    // Adding trims and capitalises the symbol, then stores the whole list again joined by a comma
    // and a space, so the original separators are gone from the file.
    markets.addStock(QStringLiteral("  tsla\t"));
    EXPECT_EQ(stored().value(QStringLiteral("stockSymbols")), QStringLiteral("AAPL, MSFT, NVDA, TSLA"));
    // Created only now, so the two changes above are not counted.
    QSignalSpy spy(&markets, &MarketsPrefs::stockSymbolsChanged);
    // Already in the list once it is in capitals, and the blank one below is empty once trimmed.
    // Neither changes the list, so neither may send a signal.
    markets.addStock(QStringLiteral("msft"));
    markets.addStock(QStringLiteral(" "));
    EXPECT_EQ(spy.count(), 0);
    markets.removeStock(QStringLiteral("msft")); // exact comparison: nothing removed, still rewritten
    EXPECT_EQ(spy.count(), 1);
    // Here the capitals match. Unlike addStock(), removeStock() does not normalise its argument,
    // so callers have to pass the symbol as the list shows it.
    markets.removeStock(QStringLiteral("MSFT"));
    EXPECT_EQ(markets.stockSymbols(), QStringLiteral("AAPL, NVDA, TSLA"));
}

TEST_F(PreferencesTest, WorldClockZonesKeepTheFirstFourKnownZones)
{
    WorldClockPrefs clocks(UserDefaults::standard());
    // Pieces are trimmed, and the empty one and the unknown Mars/Olympus are dropped before the
    // limit of four is applied. Chicago is therefore still the fourth, and Berlin, the fifth known
    // zone, is cut off.
    clocks.setWorldClocks(QStringLiteral(" Europe/Rome,Mars/Olympus, Asia/Tokyo,,\tEurope/Paris , "
                                         "America/Chicago,Europe/Berlin"));
    EXPECT_EQ(clocks.worldClockZoneIds(), (QStringList{"Europe/Rome", "Asia/Tokyo", "Europe/Paris", "America/Chicago"}));
}

TEST_F(PreferencesTest, AnUnencodableRecordIsLeftOutWithoutLosingTheList)
{
    ProjectsPrefs projects(UserDefaults::standard());
    ProjectItem good;
    good.name = QStringLiteral("Good");
    ProjectItem broken;
    broken.name = QStringLiteral("Broken");
    // JSON has no way to write NaN, which makes this record impossible to encode while its other
    // fields are fine.
    broken.progress = std::nan("");
    projects.setProjects({good, broken});
    // The object goes on returning both records. Only the stored list is shorter, so what is in
    // memory and what is in the file differ after such a write.
    EXPECT_EQ(projects.projects().size(), 2);
    const QJsonArray stored = storedJson(QStringLiteral("projects")).toArray();
    // Ends the test here if the list is empty, before its first element is read.
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0].toObject().value(QStringLiteral("name")), QStringLiteral("Good"));
}
