// Front time per application and the suggestions ranked from it.

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <cmath>

#include "Platform/DesktopEntryCatalogue.h"
#include "Platform/UserDefaults.h"
#include "Platform/WindowAppResolver.h"
#include "Preferences.h"
#include "Widgets/Apps/AppUsage.h"
#include "Widgets/Apps/AppsPrefs.h"
#include "fakes/FakeDesktopWindows.h"
#include "harness/TempConfig.h"

namespace {

// Reads the saved totals rather than the tracker's own copy, so a check against it proves that a
// save took place. With nothing stored the map is empty.
QVariantMap stored()
{
    return AppsPrefs::usageState().value(QStringLiteral("appActiveSeconds")).toMap();
}

// Two known applications, A (windows 1 and 2) and B (window 3); window 4 belongs to nobody.
struct Tracking : ::testing::Test
{
    TempConfig config;
    FakeDesktopWindows windows;
    DesktopEntryCatalogue catalogue{{}};
    WindowAppResolver resolver{&catalogue, QStringLiteral("/nonexistent")};
    // The clock the tracker reads through the lambda in make(), in seconds. Time passes only when
    // a test changes it.
    double now = 1000;
    std::unique_ptr<AppsPrefs> prefs;
    // Declared last so that it is destroyed first, while the preferences, windows and resolver it
    // was given still exist.
    std::unique_ptr<AppUsageTracker> tracker;

    // Identity equals path here, so totals are keyed by strings such as "/apps/a.desktop". The
    // window class "a" leads to the entry a.desktop, while "nobody" matches no entry.
    void SetUp() override
    {
        QList<AppEntry> entries;
        for (const char *id : {"a.desktop", "b.desktop"}) {
            AppEntry e;
            e.id = QString::fromLatin1(id);
            e.path = e.identity = "/apps/" + e.id;
            e.entry.type = QStringLiteral("Application");
            entries << e;
        }
        catalogue.setEntries(entries);
        windows.list = {window(1, "a"), window(2, "a"), window(3, "b"), window(4, "nobody")};
    }
    static DesktopWindow window(quint64 id, const char *className)
    {
        DesktopWindow w;
        w.id = id;
        w.className = QString::fromLatin1(className);
        return w;
    }
    // Called by each test rather than by SetUp, so that settings and the active window can be
    // prepared first. The caller still has to call start().
    AppUsageTracker &make()
    {
        prefs = std::make_unique<AppsPrefs>(UserDefaults::standard());
        tracker = std::make_unique<AppUsageTracker>(*prefs, &windows, &resolver,
                                                    [this] { return now; });
        return *tracker;
    }
    // The clock moves before the window does, because the tracker asks for the time while it
    // handles the switch.
    void activate(double at, std::optional<quint64> id)
    {
        now = at;
        windows.setActive(id);
    }
    // Returns -1 for an application without a total, which keeps "never credited" apart from a
    // credited 0.
    double total(const char *app) const
    {
        const QString key = QStringLiteral("/apps/%1.desktop").arg(QLatin1String(app));
        return tracker->activeSeconds().value(key, -1);
    }
};

TEST_F(Tracking, FirstSwitchCreditsNothingButStoresTheLoadedTotals)
{
    // This path is not in the catalogue, yet its total has to survive: loaded totals are kept
    // whether or not the application is known.
    UserDefaults::standard().set(QStringLiteral("appActiveSeconds"), QVariantMap{{"/old.desktop", 5.0}});
    windows.active = 1;
    make().start();
    EXPECT_EQ(tracker->currentPath(), "/apps/a.desktop");
    EXPECT_EQ(stored(), (QVariantMap{{"/old.desktop", 5.0}}));
}

// Front times change with every switch: they live in the state folder, moved there once from
// the settings file of earlier versions, and switching never rewrites the settings file.
TEST_F(Tracking, FrontTimesLiveInTheStateFolder)
{
    UserDefaults &settings = UserDefaults::standard();
    settings.set(QStringLiteral("appActiveSeconds"), QVariantMap{{"/old.desktop", 5.0}});
    settings.set(QStringLiteral("city"), QStringLiteral("Rome"));
    windows.active = 1;
    make().start();
    // Pending writes have to be on disk before the settings file is read, otherwise the bytes
    // could still hold the key that was moved away.
    UserDefaults::flushAll();
    EXPECT_FALSE(settings.contains(QStringLiteral("appActiveSeconds")));
    EXPECT_TRUE(AppsPrefs::usageState().filePath().startsWith(config.stateHome() + QStringLiteral("/tamsel/")));
    QFile settingsFile(settings.filePath());
    ASSERT_TRUE(settingsFile.open(QIODevice::ReadOnly));
    // Taken after the move, so the comparison further down covers only what the two switches
    // write.
    const QByteArray settingsBytes = settingsFile.readAll();
    settingsFile.close();
    EXPECT_FALSE(settingsBytes.contains("appActiveSeconds"));

    // A is in front from 1000 to 1010 and B from 1010 to 1030, which gives the 10 and 20 seconds
    // expected below.
    activate(1010, 3);
    activate(1030, 1);
    UserDefaults::flushAll();
    ASSERT_TRUE(settingsFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(settingsFile.readAll(), settingsBytes);
    QFile state(AppsPrefs::usageState().filePath());
    ASSERT_TRUE(state.open(QIODevice::ReadOnly));
    EXPECT_TRUE(state.readAll().contains("/old.desktop"));
    EXPECT_EQ(stored(), (QVariantMap{{"/old.desktop", 5.0}, {"/apps/a.desktop", 10.0}, {"/apps/b.desktop", 20.0}}));
}

TEST_F(Tracking, CreditsEachIntervalToTheApplicationInFront)
{
    windows.active = 1;
    make().start();
    activate(1090, 3);
    EXPECT_EQ(total("a"), 90);
    EXPECT_EQ(tracker->currentPath(), "/apps/b.desktop");
    EXPECT_EQ(stored().value("/apps/a.desktop"), 90.0);

    // Another window of the same application is no switch: B's interval keeps running.
    activate(1100, 3);
    activate(1150, 3);
    // No active window tells nothing: still B.
    activate(1200, std::nullopt);
    // B has been in front since 1090, so leaving it at 1300 brings its total to 210, across the
    // repeated activation and the moment without an active window.
    activate(1300, 1);
    EXPECT_EQ(total("b"), 210);

    // A window nobody can place ends A's interval; the time until the next one is nobody's.
    activate(1330, 4);
    // The earlier 90 seconds plus 1300 to 1330 make 120.
    EXPECT_EQ(total("a"), 120);
    EXPECT_FALSE(tracker->currentPath());
    // Window 2 also belongs to A, but the 70 seconds since 1330 are not added, because A's new
    // interval begins only now.
    activate(1400, 2);
    EXPECT_EQ(total("a"), 120);
    EXPECT_EQ(tracker->currentPath(), "/apps/a.desktop");
}

// A negative interval counts as 0, and the next one starts from the new, earlier time. B therefore
// gets the 30 seconds measured on the set-back clock.
TEST_F(Tracking, AClockThatGoesBackCreditsNothingNegative)
{
    windows.active = 1;
    make().start();
    activate(1000 - 3600, 3);
    EXPECT_EQ(total("a"), 0);
    activate(1000 - 3600 + 30, 1);
    EXPECT_EQ(total("b"), 30);
}

TEST_F(Tracking, QuitCreditsTheRunningIntervalAndSaves)
{
    windows.active = 3;
    make().start();
    now = 1045;
    tracker->stop();
    EXPECT_EQ(stored().value("/apps/b.desktop"), 45.0);
    // stop() credits and saves but does not end the tracking. The interval goes on from 1045, so
    // this switch adds 15 seconds to the 45 already credited.
    activate(1060, 1);
    EXPECT_EQ(total("b"), 60);
}

TEST_F(Tracking, ACatalogueThatArrivesLaterPlacesTheWindowInFront)
{
    // Copied before the catalogue is emptied, to be put back later. The active window does not
    // change in between, so it must be the catalogue's change that makes the tracker look again.
    const QList<AppEntry> entries = catalogue.entries();
    catalogue.setEntries({});
    windows.active = 1;
    make().start();
    EXPECT_FALSE(tracker->currentPath());
    now = 1010;
    catalogue.setEntries(entries);
    EXPECT_EQ(tracker->currentPath(), "/apps/a.desktop");
}

// A good value is a finite, non-negative number of a numeric type. The text "12" and the value
// true are dropped although QVariant could convert both, and one bad value does not cost the
// others. Anything but a map yields no totals.
TEST(AppUsageTotals, KeepEveryGoodValueOfTheStoredTotals)
{
    const QVariantMap storedTotals{{"/good.desktop", 12.5},
                                   {"/text.desktop", QStringLiteral("12")},
                                   {"/nan.desktop", std::nan("")},
                                   {"/infinite.desktop", INFINITY},
                                   {"/negative.desktop", -5.0},
                                   {"/integer.desktop", qint64(90)},
                                   {"/bool.desktop", true}};
    const QHash<QString, double> expected{{"/good.desktop", 12.5}, {"/integer.desktop", 90}};
    EXPECT_EQ(ActiveSecondsCodec::totals(storedTotals), expected);
    EXPECT_TRUE(ActiveSecondsCodec::totals(QVariantList{1, 2}).isEmpty());
    EXPECT_TRUE(ActiveSecondsCodec::totals(QVariant()).isEmpty());
}

// Uses and last uses as a system might record them.
class FakeMetadata : public AppMetadata
{
public:
    // An id without a record gives an empty optional, since that is the default value QHash
    // returns.
    std::optional<Record> record(const AppEntry &app) const override { return records.value(app.id); }
    QHash<QString, std::optional<Record>> records;
};

struct Ranking : ::testing::Test
{
    QTemporaryDir dir;
    std::shared_ptr<FakeMetadata> metadata = std::make_shared<FakeMetadata>();
    // Fixed, so that ages in days do not depend on when the test runs.
    QDateTime now = QDateTime(QDate(2026, 3, 1), QTime(12, 0), QTimeZone::utc());

    // Returns the identity because tracked times and exclusions are matched by it. The extra lines
    // follow Name and so belong to the same Desktop Entry group.
    QString write(const QString &relative, const QByteArray &extra = {})
    {
        const QString path = dir.filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write("[Desktop Entry]\nType=Application\nExec=true\nName=" + QFileInfo(path).baseName().toUtf8() + "\n" + extra);
        return DesktopEntryCatalogue::identity(path);
    }
    // The record is keyed by file name, which has to equal the entry's id. Fractions and negative
    // ages work: 0.5 is twelve hours before now, and -2 is two days in the future.
    void uses(const char *file, qint64 count, std::optional<double> daysAgo = std::nullopt)
    {
        AppMetadata::Record r;
        r.count = count;
        if (daysAgo)
            r.lastUsed = now.addMSecs(qint64(-*daysAgo * 86400000));
        metadata->records.insert(QString::fromLatin1(file), r);
    }
    // Only "apps" and "more" count as application folders. A file written anywhere else can enter
    // the ranking only through its tracked time.
    QList<AppSuggestion> rank(const QHash<QString, double> &tracked, const QSet<QString> &excluding = {})
    {
        return AppUsageTracker::rank(tracked, excluding, {{dir.filePath("apps"), dir.filePath("more")}, metadata, now, {}});
    }
    static QStringList names(const QList<AppSuggestion> &list)
    {
        QStringList out;
        for (const AppSuggestion &s : list)
            out << QFileInfo(s.url).baseName();
        return out;
    }
};

TEST_F(Ranking, ScoresUsesFrontTimeAndRecency)
{
    write("apps/capped.desktop");
    write("apps/heavy.desktop");
    const QString worked = write("apps/worked.desktop");
    const QString glanced = write("apps/glanced.desktop");
    write("apps/old.desktop");
    write("apps/today.desktop");
    write("apps/week.desktop");
    write("apps/month.desktop");
    write("apps/future.desktop");
    uses("capped.desktop", 1000);
    uses("heavy.desktop", 500);
    uses("old.desktop", 0, 45);
    uses("today.desktop", 0, 0.5);
    uses("week.desktop", 0, 3);
    uses("month.desktop", 0, 10);
    uses("future.desktop", 0, -2);

    // Keyed by name, as this test is about scores and not about order.
    QHash<QString, AppSuggestion> by;
    for (const AppSuggestion &s : rank({{worked, 1800}, {glanced, 10}}))
        by.insert(QFileInfo(s.url).baseName(), s);
    // Uses stop counting at 100 points, so 500 and 1000 score the same, while the detail still
    // shows the real count.
    EXPECT_EQ(by.value("capped").score, 100);
    EXPECT_EQ(by.value("heavy").score, 100);
    EXPECT_EQ(by.value("capped").detail, "Opened 1000 times");
    // Front time scores one point a minute: 1800 seconds give 30, and 10 seconds give a sixth of a
    // point, too little for an "Active" text.
    EXPECT_EQ(by.value("worked").score, 30);
    EXPECT_EQ(by.value("worked").detail, "Active 30m");
    EXPECT_NEAR(by.value("glanced").score, 10.0 / 60, 1e-9);
    EXPECT_EQ(by.value("glanced").detail, "Opened 0 times");
    // A last use 45 days ago earns nothing, and a candidate without points is left out. Half a day
    // earns 30, three days 15 and ten days 5, while a date in the future counts like today.
    EXPECT_FALSE(by.contains("old"));
    EXPECT_EQ(by.value("today").score, 30);
    EXPECT_EQ(by.value("week").score, 15);
    EXPECT_EQ(by.value("week").detail, "Last used 3 days ago");
    EXPECT_EQ(by.value("month").score, 5);
    EXPECT_EQ(by.value("future").score, 30);
    // Leftover seconds are cut, not rounded, so 5m 59s shows as 5m. Zero minutes are not shown.
    EXPECT_EQ(AppUsageTracker::activeDetail(2 * 3600 + 5 * 60 + 59), "Active 2h 5m");
    EXPECT_EQ(AppUsageTracker::activeDetail(3 * 3600 + 20), "Active 3h");
}

TEST_F(Ranking, CandidatesFollowTheFolderRules)
{
    const QString top = write("apps/top.desktop");
    const QString nested = write("apps/kde/nested.desktop");
    write("apps/kde/deeper/deep.desktop");
    const QString own = write("apps/tamsel.desktop");
    const QString ownById = write("apps/app.tamsel.Tamsel.desktop");
    const QString pinned = write("apps/pinned.desktop");
    const QString noDisplay = write("apps/menuless.desktop", "NoDisplay=true\n");
    const QString missingTry = write("apps/absent.desktop", "TryExec=/nonexistent/tool\n");
    const QString elsewhere = write("usb/portable.desktop");
    const QString linked = write("more/linked.desktop");
    ASSERT_TRUE(QFile::link(dir.filePath("more/linked.desktop"), dir.filePath("apps/alias.desktop")));
    const QString gone = dir.filePath("usb/gone.desktop");

    QHash<QString, double> tracked;
    for (const QString &path : {top, nested, dir.filePath("apps/kde/deeper/deep.desktop"), own, ownById, pinned, noDisplay,
                                missingTry, elsewhere, gone, linked})
        tracked.insert(path, 120);
    // Each path has 120 seconds and so 2 points, which makes the expected order that of ties:
    // first "apps", then "more", then tracked files from elsewhere. The two own entries, the
    // pinned one, the hidden one, the one whose TryExec is absent and the file that does not exist
    // all drop out despite their time.
    const QList<AppSuggestion> list = rank(tracked, {pinned});
    // The deep entry is tracked and exists, so it comes in as a used-elsewhere application.
    EXPECT_EQ(names(list), (QStringList{"nested", "top", "linked", "deep", "portable"}));
    // A link in an applications folder is a candidate of its own: its identity is its path.
    EXPECT_EQ(list.at(2).url, dir.filePath("more/linked.desktop"));

    // More than twelve positive candidates: the best twelve.
    for (int i = 0; i < 20; ++i)
        tracked.insert(write(QStringLiteral("more/many%1.desktop").arg(i, 2, 10, QLatin1Char('0'))), 60 * (i + 1));
    // The new files score 1 to 20 points, so the twelve best are many19 down to many08 with 20 to
    // 9 points. The earlier candidates, at 2 points each, fall below the cut.
    const QList<AppSuggestion> many = rank(tracked);
    ASSERT_EQ(many.size(), 12);
    EXPECT_EQ(QFileInfo(many.first().url).baseName(), "many19");
    EXPECT_TRUE(std::is_sorted(many.begin(), many.end(), [](auto &a, auto &b) { return a.score > b.score; }));
}

TEST_F(Ranking, RefreshPublishesWithoutThePinnedApplications)
{
    TempConfig config;
    const QString a = write("apps/a.desktop");
    const QString b = write("apps/b.desktop");
    // The tracker is never started here, so these stored totals are its only source of front time.
    // B has 300 seconds and would be listed if it were not pinned.
    AppsPrefs::usageState().set(QStringLiteral("appActiveSeconds"), QVariantMap{{a, 600.0}, {b, 300.0}});
    AppsPrefs::shared().setPinnedApps({QUrl::fromLocalFile(b)});
    FakeDesktopWindows windows;
    DesktopEntryCatalogue catalogue{{}};
    WindowAppResolver resolver(&catalogue, QStringLiteral("/nonexistent"));
    AppUsageTracker tracker(AppsPrefs::shared(), &windows, &resolver, [] { return 0.0; });
    tracker.setFolders({dir.filePath("apps")});
    tracker.setMetadata(std::make_shared<RecordedAppMetadata>(nullptr));
    // wait() reacts only to a signal that arrives while it is running, so the result has to come
    // through the event loop after refreshSuggestions() has returned.
    QSignalSpy published(&tracker, &AppUsageTracker::suggestionsChanged);
    tracker.refreshSuggestions();
    ASSERT_TRUE(published.wait(5000));
    ASSERT_EQ(tracker.suggestions().size(), 1);
    EXPECT_EQ(tracker.suggestions().first().url, a);
    EXPECT_EQ(tracker.suggestions().first().detail, "Active 10m");
}

} // namespace
