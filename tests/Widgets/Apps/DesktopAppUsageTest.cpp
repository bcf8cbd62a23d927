// The desktop's own records of application use: GNOME Shell's application state, KDE's activity
// database and the recently used files list, and the service that merges and follows them.

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include "Platform/DesktopEntryCatalogue.h"
#include "Platform/UserDefaults.h"
#include "Platform/WindowAppResolver.h"
#include "Widgets/Apps/AppUsage.h"
#include "Widgets/Apps/AppsPrefs.h"
#include "Widgets/Apps/DesktopAppUsage.h"
#include "Widgets/Apps/GnomeAppState.h"
#include "Widgets/Apps/KdeActivityStats.h"
#include "Widgets/Apps/RecentlyUsedApps.h"
#include "fakes/FakeDesktopWindows.h"
#include "harness/FreshPreferences.h"

namespace {

QDateTime at(qint64 seconds)
{
    // Fixed to UTC so that the expected times do not depend on the time zone of the machine
    // running the tests.
    return QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc());
}

AppUse use(std::optional<qint64> count, std::optional<qint64> seconds)
{
    // A missing time stays missing and does not become the epoch, since the tests tell "never
    // seen" apart from "seen at second 0".
    return {count, seconds ? std::optional<QDateTime>(at(*seconds)) : std::nullopt};
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    // Creates the missing parent directories too, so a test can name a nested path such as
    // gnome-shell/application_state in an empty home.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// As the shell writes it (g_ascii_dtostr scores, a context per workspace in older versions).
const QByteArray kGnomeState = R"(<?xml version="1.0"?>
<application-state>
  <context id="">
    <application id="org.gnome.Nautilus.desktop" open-window-count="1" score="42.75" last-seen="1767200000"/>
    <application id="org.gnome.Calculator.desktop" open-window-count="0" score="6.103515625e-05" last-seen="1767100000"/>
    <application id="org.gnome.Weather.desktop" open-window-count="0" score="17" last-seen="0"/>
    <application id="bad.desktop" score="-3" last-seen="soon"/>
    <application score="9" last-seen="1767200000"/>
  </context>
  <context id="workspace-2">
    <application id="org.gnome.Nautilus.desktop" score="80" last-seen="1767000000"/>
  </context>
</application-state>
)";

TEST(GnomeAppState, ReadsScoreAsWholeUsesAndLastSeen)
{
    // Nautilus has scores 42.75 and 80, so 80 wins, while its later sighting comes from the other
    // context. Calculator's tiny score becomes a count of 0, which differs from no count. The
    // score -3 and the time "soon" are each dropped, yet bad.desktop keeps its entry; the
    // application without an id gets none.
    const AppUses uses = GnomeAppState::parse(kGnomeState);
    const AppUses expected{
        // The same application in two contexts: the larger score, the later sighting.
        {"org.gnome.Nautilus.desktop", use(80, 1767200000)},
        {"org.gnome.Calculator.desktop", use(0, 1767100000)},
        // Zero is the shell's "never seen".
        {"org.gnome.Weather.desktop", use(17, std::nullopt)},
        {"bad.desktop", use(std::nullopt, std::nullopt)},
    };
    EXPECT_EQ(uses, expected);

    // Input that is empty, foreign, not XML or cut off must not crash the parser. Only an upper
    // limit is checked, as the cut-off document may or may not yield its single application.
    for (const QByteArray &bytes : {QByteArray(), QByteArray("<xbel/>"), QByteArray("not xml"),
                                    QByteArray("<application-state><application id=\"x.desktop\" score=\"1\"")}) {
        const AppUses partial = GnomeAppState::parse(bytes);
        EXPECT_LE(partial.size(), 1) << bytes.constData();
    }
}

// A database with the activity manager's own tables.
struct KdeDatabase
{
    QTemporaryDir dir;
    // Initialised from dir, so it must stay declared after it. The file itself does not exist
    // until the first exec() creates it.
    QString path = dir.filePath("database");

    void exec(const char *sql)
    {
        // Each call opens and closes its own connection, so no lock or open transaction is left
        // when the code under test reads the file.
        sqlite3 *db = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
        char *error = nullptr;
        const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
        EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "");
        // SQLite allocates the message, so it is released with SQLite's own function, and only
        // after it has been printed. On success it is null, which sqlite3_free accepts.
        sqlite3_free(error);
        sqlite3_close(db);
    }
    static constexpr const char *schema =
        "CREATE TABLE ResourceEvent (usedActivity TEXT, initiatingAgent TEXT, targettedResource TEXT,"
        " start INTEGER, end INTEGER);"
        "CREATE TABLE ResourceScoreCache (usedActivity TEXT, initiatingAgent TEXT, targettedResource TEXT,"
        " scoreType INTEGER, cachedScore FLOAT, firstUpdate INTEGER, lastUpdate INTEGER,"
        " PRIMARY KEY(usedActivity, initiatingAgent, targettedResource));";
};

TEST(KdeActivityStats, CountsEventsPerApplicationAcrossAgentsAndActivities)
{
    KdeDatabase db;
    db.exec(KdeDatabase::schema);
    // Dolphin's three events come from two agents and three activities and add up to 3, one of
    // them with no end time. Its latest use, 1767200000, comes from the score cache, being later
    // than any event. "applications:kate" gains the .desktop suffix; the file resource and the
    // name with a path in it must yield no application.
    db.exec("INSERT INTO ResourceEvent VALUES"
            " ('act-1', 'org.kde.plasma.kicker', 'applications:org.kde.dolphin.desktop', 1767000000, 1767000300),"
            " ('act-2', 'org.kde.krunner', 'applications:org.kde.dolphin.desktop', 1767100000, 1767100000),"
            " (':global', 'org.kde.plasma.kicker', 'applications:org.kde.dolphin.desktop', 1766000000, NULL),"
            " ('act-1', 'org.kde.plasma.kicker', 'applications:kate', 1766500000, 1766500100),"
            " ('act-1', 'org.kde.dolphin', 'file:///home/u/notes.txt', 1767300000, 1767300000),"
            " ('act-1', 'org.kde.plasma.kicker', 'applications:../../evil', 1767300000, 1767300000);"
            "INSERT INTO ResourceScoreCache VALUES"
            " ('act-1', 'org.kde.plasma.kicker', 'applications:org.kde.dolphin.desktop', 0, 3.5, 1766000000, 1767200000),"
            " ('act-1', 'org.kde.plasma.kicker', 'applications:org.kde.konsole.desktop', 0, 1.0, 1766000000, 1766900000);");
    QFile file(db.path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Taken before the first read so that the comparison below covers everything readRows() does
    // to the file.
    const QByteArray bytes = file.readAll();

    // Reading and counting are separate steps: this returns the raw rows, or nothing if the
    // database can't be read, and uses() reduces them to one entry per application.
    const auto rows = KdeActivityStats::readRows(db.path);
    ASSERT_TRUE(rows.has_value());
    const AppUses expected{
        {"org.kde.dolphin.desktop", use(3, 1767200000)},
        {"kate.desktop", use(1, 1766500100)},
        // Only a cached score: when, but not how often.
        {"org.kde.konsole.desktop", use(std::nullopt, 1766900000)},
    };
    EXPECT_EQ(KdeActivityStats::uses(*rows), expected);
    // The first readAll() left the position at the end of the file; without going back, the second
    // would return nothing and the comparison would fail.
    file.seek(0);
    EXPECT_EQ(file.readAll(), bytes) << "the activity manager's database is never written";

    // An older database without the score cache still counts; no database at all is no answer.
    KdeDatabase events;
    events.exec("CREATE TABLE ResourceEvent (usedActivity TEXT, initiatingAgent TEXT, targettedResource TEXT,"
                " start INTEGER, end INTEGER);"
                "INSERT INTO ResourceEvent VALUES ('a', 'k', 'applications:org.kde.kate.desktop', 5, 6);");
    const auto eventRows = KdeActivityStats::readRows(events.path);
    ASSERT_TRUE(eventRows.has_value());
    // The event starts at 5 and ends at 6, and it is the end that counts as the last use.
    EXPECT_EQ(KdeActivityStats::uses(*eventRows).value("org.kde.kate.desktop"), use(1, 6));
    // SQLite checks the header only when it first reads, so opening this file can succeed and the
    // failure has to be noticed at the query.
    writeFile(db.dir.filePath("junk"), "not a database at all, just text that is long enough");
    EXPECT_FALSE(KdeActivityStats::readRows(db.dir.filePath("junk")).has_value());
    EXPECT_FALSE(KdeActivityStats::readRows(db.dir.filePath("missing")).has_value());
    // A plain sqlite3_open() creates the file it is given, so a reader that opened the database
    // that way would leave an empty one behind.
    EXPECT_FALSE(QFileInfo::exists(db.dir.filePath("missing"))) << "a missing database is not created";
}

// As GLib's GtkRecentManager and KDE write it.
const QByteArray kRecent = R"(<?xml version="1.0" encoding="UTF-8"?>
<xbel version="1.0"
      xmlns:bookmark="http://www.freedesktop.org/standards/desktop-bookmarks"
      xmlns:mime="http://www.freedesktop.org/standards/shared-mime-info">
  <bookmark href="file:///home/u/a.txt" added="2026-01-01T10:00:00.000000Z" modified="2026-01-02T10:00:00.000000Z" visited="2026-01-02T10:00:00.000000Z">
    <info><metadata owner="http://freedesktop.org">
      <mime:mime-type type="text/plain"/>
      <bookmark:applications>
        <bookmark:application name="gedit" exec="&apos;gedit %u&apos;" modified="2026-01-02T10:00:00.123456Z" count="2"/>
        <bookmark:application name="org.gnome.TextEditor" exec="&apos;gnome-text-editor %u&apos;" modified="2026-01-03T09:00:00Z" count="4"/>
      </bookmark:applications>
    </metadata></info>
  </bookmark>
  <bookmark href="file:///home/u/b.txt" added="2026-01-01T10:00:00Z" modified="2026-01-05T10:00:00Z" visited="2026-01-05T10:00:00Z">
    <info><metadata owner="http://freedesktop.org">
      <bookmark:applications>
        <bookmark:application name="gedit" exec="&apos;gedit %u&apos;" modified="2026-01-05T10:00:00Z" count="3"/>
        <bookmark:application name="Okular" exec="okular %u" timestamp="1767000000" count="1"/>
        <bookmark:application name="unknown-tool" exec="unknown-tool %f" modified="2026-01-05T10:00:00Z" count="9"/>
        <bookmark:application name="negative" exec="gedit" count="-4"/>
      </bookmark:applications>
    </metadata></info>
  </bookmark>
</xbel>
)";

AppEntry entry(const char *id, const char *name, const char *exec)
{
    AppEntry e;
    e.id = QString::fromLatin1(id);
    e.path = e.identity = "/usr/share/applications/" + e.id;
    e.entry.type = QStringLiteral("Application");
    e.entry.name = QString::fromLatin1(name);
    e.entry.exec = QString::fromLatin1(exec);
    return e;
}

TEST(RecentlyUsedApps, SumsPerApplicationAndPlacesItOnItsDesktopEntry)
{
    const QList<RecentApplication> apps = RecentlyUsedApps::parse(kRecent);
    // Six application elements give five entries, because gedit appears under two bookmarks.
    // Entries keep the order of first appearance, which the indexes below rely on: gedit,
    // TextEditor, Okular, unknown-tool, negative.
    ASSERT_EQ(apps.size(), 5);
    // The counts 2 and 3 add up to 5, and the later of the two times is kept. The exec line is
    // stored with its inner quotes, which program() removes later.
    EXPECT_EQ(apps.at(0), (RecentApplication{"gedit", "'gedit %u'", 5, QDateTime::fromString("2026-01-05T10:00:00Z", Qt::ISODate)}));
    // Okular's element has no modified attribute, only a timestamp in seconds, so both forms have
    // to be read.
    EXPECT_EQ(apps.at(2).lastUsed, at(1767000000));
    // A count of -4 is taken as 0, so it can't lower the sum of the desktop entry it is resolved
    // to.
    EXPECT_EQ(apps.at(4).count, 0);

    EXPECT_EQ(RecentlyUsedApps::program("'/usr/bin/gedit %u'"), "gedit");
    EXPECT_EQ(RecentlyUsedApps::program("okular %u"), "okular");
    // A quote that is never closed gives an empty name, not a guess at the program.
    EXPECT_EQ(RecentlyUsedApps::program("\"unterminated"), "");

    QList<AppEntry> entries{entry("org.gnome.gedit.desktop", "Text Editor (old)", "gedit %U"),
                            entry("org.gnome.TextEditor.desktop", "Text Editor", "gnome-text-editor %U"),
                            entry("okularApplication_pdf.desktop", "Okular", "okular %U --pdf"),
                            entry("org.kde.okular.desktop", "Okular", "okular %U")};
    // This entry has the same name and program as the visible Okular and stands before it in the
    // list, so it could take the match if hidden entries were considered.
    entries[2].entry.noDisplay = true;
    // unknown-tool matches no entry by id or program, so its 9 uses are dropped and it is missing
    // here.
    const AppUses expected{
        // By program: the gedit entry, with the negative count adding nothing but its own time.
        {"org.gnome.gedit.desktop", {5, QDateTime::fromString("2026-01-05T10:00:00Z", Qt::ISODate)}},
        // By id.
        {"org.gnome.TextEditor.desktop", {4, QDateTime::fromString("2026-01-03T09:00:00Z", Qt::ISODate)}},
        // By program, skipping the entry that is never shown.
        {"org.kde.okular.desktop", {1, at(1767000000)}},
    };
    EXPECT_EQ(RecentlyUsedApps::resolve(apps, entries), expected);

    EXPECT_TRUE(RecentlyUsedApps::parse("<application-state/>").isEmpty());
    EXPECT_TRUE(RecentlyUsedApps::parse("").isEmpty());
}

TEST(AppUsesMerge, LargestCountAndLatestUse)
{
    // The two fields are merged apart from each other: a.desktop takes its count of 40 from one
    // source and its time of 300 from the other. Counts are not added, so the result is 40 and not
    // 47, and a value missing on one side never replaces one that is present.
    const AppUses gnome{{"a.desktop", use(40, 100)}, {"b.desktop", use(3, std::nullopt)}};
    const AppUses recent{{"a.desktop", use(7, 300)}, {"c.desktop", use(std::nullopt, 50)}};
    const AppUses expected{{"a.desktop", use(40, 300)}, {"b.desktop", use(3, std::nullopt)},
                           {"c.desktop", use(std::nullopt, 50)}};
    EXPECT_EQ(AppUsesMerge::merged({gnome, recent}), expected);
    // The same result in reverse order: no source takes precedence over another.
    EXPECT_EQ(AppUsesMerge::merged({recent, gnome}), expected);
    EXPECT_FALSE(AppUsesMerge::fromEpochSeconds(0));
    EXPECT_FALSE(AppUsesMerge::fromEpochSeconds(-5));
    // The largest 64-bit number of seconds would overflow when turned into the milliseconds
    // QDateTime works in, so it is refused like zero and negative values.
    EXPECT_FALSE(AppUsesMerge::fromEpochSeconds(std::numeric_limits<qint64>::max()));
}

// The service on a home of its own, with the apps tile on the bar.
struct UsageService : ::testing::Test
{
    // Members are destroyed in reverse order, so the service goes first, while the preferences it
    // points to and the directories it reads still exist. apps is built from home and has to
    // follow it.
    FreshPreferences prefs;
    QTemporaryDir home;
    QString apps = home.filePath("applications");
    std::unique_ptr<DesktopAppUsage> usage;

    void SetUp() override
    {
        for (const char *name : {"org.gnome.Nautilus", "org.gnome.Weather", "gedit"})
            writeFile(apps + "/" + name + ".desktop",
                      QByteArray("[Desktop Entry]\nType=Application\nExec=") + name + " %U\nName=" + name + "\n");
        // The service follows its sources only while this kind is enabled, so it is set before any
        // test creates the service.
        prefs->setEnabledWidgets({WidgetKind::apps});
    }
    DesktopAppUsage &make()
    {
        // Kept out of SetUp() so that a test can write its files before the service first reads
        // them. A second call would destroy the earlier service and leave references to it
        // dangling.
        usage = std::make_unique<DesktopAppUsage>(
            DesktopAppUsage::Options{home.path(), {apps}, &*prefs, std::chrono::milliseconds(50)});
        return *usage;
    }
    // As the shell saves: a new file renamed over the old.
    void replaceState(const QByteArray &bytes)
    {
        // The new file is complete before it takes the real name, so a reader never finds it half
        // written. The old one is removed first because QFile::rename() does not overwrite; on the
        // first call there is nothing to remove, and that result is ignored.
        const QString path = home.filePath("gnome-shell/application_state");
        writeFile(path + ".new", bytes);
        QFile::remove(path);
        ASSERT_TRUE(QFile::rename(path + ".new", path));
    }
};

TEST_F(UsageService, MergesTheSourcesAndFollowsAReplacedFileWhileTheKindIsOnTheBar)
{
    replaceState(kGnomeState);
    writeFile(home.filePath("recently-used.xbel"), kRecent);
    DesktopAppUsage &service = make();
    // Attached after the service has been built, which is early enough because the first result is
    // announced from the event loop that wait() runs.
    QSignalSpy changed(&service, &DesktopAppUsage::usesChanged);
    ASSERT_TRUE(changed.wait(5000));
    EXPECT_EQ(service.uses()->value("org.gnome.Nautilus.desktop"), use(80, 1767200000));
    // The 5 comes from the recently used files, 2 and 3 for gedit, placed on the gedit.desktop
    // that SetUp() wrote. The line above comes from the shell's state, so both sources are in the
    // one result.
    EXPECT_EQ(service.uses()->value("gedit.desktop").count, 5);
    EXPECT_TRUE(service.isCurrent());

    replaceState(R"(<application-state><context id=""><application id="org.gnome.Weather.desktop" score="3" last-seen="0"/></context></application-state>)");
    ASSERT_TRUE(changed.wait(5000));
    EXPECT_EQ(service.uses()->value("org.gnome.Weather.desktop"), use(3, std::nullopt));
    // Each reading replaces the previous one. Nautilus was in neither the new state nor the
    // recently used files, so it has to disappear and not linger with its old count.
    EXPECT_FALSE(service.uses()->contains("org.gnome.Nautilus.desktop"));
    // Replaced once more: the watch came back after the rename.
    replaceState(R"(<application-state><context id=""><application id="org.gnome.Weather.desktop" score="300" last-seen="0"/></context></application-state>)");
    ASSERT_TRUE(changed.wait(5000));
    EXPECT_EQ(service.uses()->value("org.gnome.Weather.desktop").count, 300);

    // Off the bar, nothing is followed.
    prefs->setEnabledWidgets({});
    // Checked without running the event loop: the service has stopped by the time the preference
    // call returns.
    EXPECT_FALSE(service.isRunning());
    replaceState(R"(<application-state><context id=""><application id="org.gnome.Weather.desktop" score="900"/></context></application-state>)");
    // Here a passing test waits the full 400 ms, since only a timeout can show that no signal
    // came.
    EXPECT_FALSE(changed.wait(400));
}

TEST_F(UsageService, TheRankingShowsTheDesktopsCountsAndLastUses)
{
    AppsPrefs::shared().setPinnedApps({});
    // The raw string is split to insert a time three days, or 259200 seconds, before now, so that
    // the expected "3 days ago" holds on whatever day the test runs.
    replaceState(R"(<application-state><context id="">
        <application id="org.gnome.Weather.desktop" score="12.9" last-seen="0"/>
        <application id="org.gnome.Nautilus.desktop" score="2" last-seen=")"
                 + QByteArray::number(QDateTime::currentSecsSinceEpoch() - 3 * 86400) + R"("/>
        </context></application-state>)");
    // Set before the tracker is built, so the tracker finds this service from the start and not
    // one that reads the user's real home.
    DesktopAppUsage::setShared(&make());
    FakeDesktopWindows windows;
    DesktopEntryCatalogue catalogue{{}};
    WindowAppResolver resolver(&catalogue, QStringLiteral("/nonexistent"));
    AppUsageTracker tracker(AppsPrefs::shared(), &windows, &resolver, [] { return 0.0; });
    tracker.setFolders({apps});
    QSignalSpy published(&tracker, &AppUsageTracker::suggestionsChanged);
    // Asked before the first read is in: the ranking waits for it.
    tracker.refreshSuggestions();
    ASSERT_TRUE(published.wait(5000));
    QHash<QString, AppSuggestion> by;
    // Keyed by file name, so the checks don't depend on the order of the ranking.
    // completeBaseName() drops only the last suffix and gives org.gnome.Weather, where baseName()
    // would give just "org" for both and let one overwrite the other.
    for (const AppSuggestion &s : tracker.suggestions())
        by.insert(QFileInfo(s.url).completeBaseName(), s);
    // The score 12.9 is cut to 12, not rounded to 13. With no last use known, the text falls back
    // to the count.
    EXPECT_EQ(by.value("org.gnome.Weather").detail, "Opened 12 times");
    EXPECT_DOUBLE_EQ(by.value("org.gnome.Weather").score, 12.0 / 5);
    EXPECT_EQ(by.value("org.gnome.Nautilus").detail, "Last used 3 days ago");
    // A fifth of the count, 0.4, plus 15 for a use three days ago makes 15.4. Weather, with more
    // uses but no known time, gets only 2.4, so a recent use outweighs a moderately larger count.
    EXPECT_DOUBLE_EQ(by.value("org.gnome.Nautilus").score, 2.0 / 5 + 15);
    // gedit is installed in the folder, but no source in this test mentions it, and an application
    // without recorded use is not suggested.
    EXPECT_FALSE(by.contains("gedit"));
    // The fixture owns the service and destroys it after the test, so the shared pointer is
    // cleared before it would dangle.
    DesktopAppUsage::setShared(nullptr);
}

} // namespace
