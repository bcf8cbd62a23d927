/*
 * Exercises the list of recent downloads, first as pure functions over made-up entries and then
 * against real temporary folders. A watcher gets a folder, a sample flag and a preferences object;
 * it lists the folder after start() and reports through recentChanged. Watching depends on the
 * downloads tile being among the enabled widgets, so most tests build an OnTheBar before the
 * watcher. Listings arrive later through the event loop, whereas isWatching() is checked straight
 * after the call that changes it.
 */
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <gtest/gtest.h>

#include "Widgets/Downloads/DownloadsWatcher.h"
#include "harness/FreshPreferences.h"

namespace {

using Entry = DownloadsWatcher::Entry;

QDateTime at(int minute)
{
    return QDateTime(QDate(2026, 5, 1), QTime(10, minute), QTimeZone::utc());
}

// The ASSERT here ends only this helper; the calling test is marked as failed but goes on.
void touch(const QString &path, const QDateTime &modified = {})
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write("x");
    if (modified.isValid())
        f.setFileTime(modified, QFileDevice::FileModificationTime);
}

void setModified(const QString &path, const QDateTime &modified)
{
    // setFileTime needs an open file. ReadWrite keeps the content, where WriteOnly alone would
    // truncate it.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(modified, QFileDevice::FileModificationTime));
}

// Settings of their own with the downloads tile on the bar.
struct OnTheBar : FreshPreferences
{
    OnTheBar() { prefs->setEnabledWidgets({WidgetKind::downloads}); }
};

QStringList names(const QList<QUrl> &urls)
{
    QStringList list;
    for (const QUrl &url : urls)
        list << url.fileName();
    return list;
}

TEST(DownloadsWatcher, OrdersByDateAddedThenModifiedThenLast)
{
    // The date added decides first, newest on top, even when the modified date is very old. An
    // entry without it is placed by its modified date: minute 40 falls between the added minutes
    // 50 and 30. The tied pair comes out in input order, and an entry with no dates goes last.
    const QList<Entry> entries = {
        {QStringLiteral("/d/old-but-added-last"), at(50), at(1)},
        {QStringLiteral("/d/no-dates"), {}, {}},
        {QStringLiteral("/d/modified-only"), {}, at(40)},
        {QStringLiteral("/d/first-of-a-tie"), at(30), at(59)},
        {QStringLiteral("/d/second-of-a-tie"), at(30), at(2)},
    };
    EXPECT_EQ(names(DownloadsWatcher::newest(entries)),
              (QStringList{QStringLiteral("old-but-added-last"), QStringLiteral("modified-only"),
                           QStringLiteral("first-of-a-tie"), QStringLiteral("second-of-a-tie"),
                           QStringLiteral("no-dates")}));

    // Only the last suffix counts, in either case. A bare name such as "part" has no suffix, and
    // ".partial" merely begins like one, so neither is taken as unfinished.
    const struct { const char *name; bool partial; } cases[] = {
        {"a.crdownload", true}, {"a.PART", true}, {"a.Download", true}, {"a.zip.part", true},
        {"a.zip", false}, {"part", false}, {"a.partial", false}, {"download", false},
    };
    for (const auto &t : cases)
        EXPECT_EQ(DownloadsWatcher::isPartial(QString::fromLatin1(t.name)), t.partial) << t.name;
}

// The real folder watch: unfinished downloads are hidden until renamed, hidden files never
// show, a file copied in with an old date still comes first, and six of ten are kept.
TEST(DownloadsWatcher, WatchesTheFolderForFinishedDownloads)
{
    QTemporaryDir dir;
    for (int i = 0; i < 10; ++i) {
        touch(dir.filePath(QStringLiteral("file%1.txt").arg(i)));
        QTest::qWait(15);  // distinct status-change times
    }
    touch(dir.filePath(QStringLiteral(".hidden")));

    OnTheBar bar;
    // The watcher gets a raw pointer to the preferences, so bar is declared first and destroyed
    // last.
    DownloadsWatcher watcher({dir.path(), false, bar.prefs.get()});
    QSignalSpy published(&watcher, &DownloadsWatcher::recentChanged);
    watcher.start();
    // QSignalSpy::wait() succeeds only on a signal that arrives during the wait, so the first
    // listing has to be published after start() has returned.
    ASSERT_TRUE(published.wait(2000));
    EXPECT_TRUE(watcher.isWatching());
    EXPECT_EQ(names(watcher.recent()),
              (QStringList{QStringLiteral("file9.txt"), QStringLiteral("file8.txt"), QStringLiteral("file7.txt"),
                           QStringLiteral("file6.txt"), QStringLiteral("file5.txt"), QStringLiteral("file4.txt")}));
    EXPECT_EQ(watcher.shown().size(), 4);

    // Started again: no second watch, no second listing.
    watcher.start();
    EXPECT_EQ(watcher.reloads(), 1);

    touch(dir.filePath(QStringLiteral("movie.mkv.part")));
    // Nothing visible should happen, so there is no signal to wait for; the pause gives the
    // watcher time to react wrongly before the list is checked.
    QTest::qWait(300);
    EXPECT_EQ(watcher.recent().first().fileName(), QStringLiteral("file9.txt"));

    // A finished download is renamed into place; its content is older than everything else.
    setModified(dir.filePath(QStringLiteral("movie.mkv.part")), at(0));
    // Changing the modified time and renaming both happen after file9.txt was made. The new name
    // goes on top although its modified time was just set back to minute 0.
    ASSERT_TRUE(QFile::rename(dir.filePath(QStringLiteral("movie.mkv.part")), dir.filePath(QStringLiteral("movie.mkv"))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return watcher.recent().first().fileName() == QStringLiteral("movie.mkv"); }, 1000));
    // The list stays at six, so the arrival pushes an older file out.
    EXPECT_EQ(watcher.recent().size(), 6);
}

TEST(DownloadsWatcher, MissingFolderIsWatchedOnceItExists)
{
    QTemporaryDir parent;
    const QString folder = parent.filePath(QStringLiteral("Downloads"));
    OnTheBar bar;
    DownloadsWatcher watcher({folder, false, bar.prefs.get()});
    QSignalSpy published(&watcher, &DownloadsWatcher::recentChanged);
    watcher.start();
    // A missing folder still publishes once, with an empty list and no watch.
    ASSERT_TRUE(published.wait(2000));
    EXPECT_FALSE(watcher.isWatching());
    EXPECT_TRUE(watcher.recent().isEmpty());

    ASSERT_TRUE(QDir().mkpath(folder));
    touch(folder + QStringLiteral("/a.pdf"));
    // A repeated start() is not ignored while there is no watch: it tries the folder again, sets
    // the watch at once and lists the file a little later.
    watcher.start();
    EXPECT_TRUE(watcher.isWatching());
    ASSERT_TRUE(QTest::qWaitFor([&] { return watcher.recent().size() == 1; }, 2000));
}

TEST(DownloadsWatcher, SampleModeReadsNothing)
{
    QTemporaryDir dir;
    touch(dir.filePath(QStringLiteral("a.pdf")));
    OnTheBar bar;
    DownloadsWatcher watcher({dir.path(), true, bar.prefs.get()});
    watcher.start();
    QTest::qWait(100);
    EXPECT_FALSE(watcher.isWatching());
    EXPECT_EQ(watcher.reloads(), 0);
    EXPECT_TRUE(watcher.recent().isEmpty());
}

// The folder is listed and watched only while the tile is on the bar; taken off, the watch goes.
TEST(DownloadsWatcher, WatchesOnlyWhileTheTileIsOnTheBar)
{
    QTemporaryDir dir;
    touch(dir.filePath(QStringLiteral("a.pdf")));
    FreshPreferences fresh;
    fresh->setEnabledWidgets({WidgetKind::clock});
    DownloadsWatcher watcher({dir.path(), false, fresh.prefs.get()});
    // This call has no effect yet but is remembered: enabling the tile below starts the watch
    // without another start().
    watcher.start(); // a tile in the gallery
    QTest::qWait(100);
    EXPECT_FALSE(watcher.isWatching());
    EXPECT_EQ(watcher.reloads(), 0);

    QSignalSpy published(&watcher, &DownloadsWatcher::recentChanged);
    fresh->setEnabledWidgets({WidgetKind::clock, WidgetKind::downloads});
    EXPECT_TRUE(watcher.isWatching());
    ASSERT_TRUE(published.wait(2000));
    EXPECT_EQ(names(watcher.recent()), QStringList{QStringLiteral("a.pdf")});

    fresh->setEnabledWidgets({WidgetKind::clock});
    EXPECT_FALSE(watcher.isWatching());
    // The count is taken after the tile was removed, so the check holds however many listings came
    // before. A new file must not raise it.
    const int reloads = watcher.reloads();
    touch(dir.filePath(QStringLiteral("b.pdf")));
    QTest::qWait(300);
    EXPECT_EQ(watcher.reloads(), reloads);
}

} // namespace
