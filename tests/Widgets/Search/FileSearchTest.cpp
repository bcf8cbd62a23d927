/*
 * Checks searching for files by name at two levels. The static helpers of FileNameMatch are fed
 * fixed text or a small folder tree and compared with exact lists. FileSearch is driven from
 * outside through setQuery and works asynchronously, so its tests set a query, let the event loop
 * run until the search ends or results appear, and then read results and status. One test has a
 * real plocate database behind it, another a shell script that records how it was called.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "Widgets/Search/FileNameMatch.h"
#include "Widgets/Search/FileSearch.h"

namespace {

// Creates an empty file, or empties an existing one. The ASSERT leaves only this function: a
// failed open is recorded as a failure, but the calling test carries on.
void touch(const QString &path)
{
    // Opening a file does not create missing folders, so "docs/deep/notes-old.txt" needs its
    // parents made first.
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
}

// Cuts the home folder and the slash after it by length, without checking the prefix: with home
// "/home/ann", "/home/ann/a/x" becomes "a/x". Every path passed in has to lie under home.
QStringList relative(const QStringList &paths, const QString &home)
{
    QStringList list;
    for (const QString &p : paths)
        list << p.mid(home.size() + 1);
    return list;
}

// A home folder with names that mean something to a shell or a regular expression.
struct Home
{
    // Has to stay above path, whose initializer reads it; members are initialized in the order
    // they are declared. Destroying it deletes the tree.
    QTemporaryDir dir;
    QString path = dir.path();

    Home()
    {
        for (const char *name : {"c++ notes.txt", "-rf", "[x].txt", "docs/Notes.md", "docs/deep/notes-old.txt",
                                 ".cache/notes.tmp", "docs/.secret/notes.txt", "cxx notes.txt", "photo.jpg"})
            touch(path + QLatin1Char('/') + QString::fromLatin1(name));
        // A loop the walk must not follow.
        QFile::link(path, path + QStringLiteral("/docs/loop"));
    }
};

TEST(FileSearch, IndexAnswerKeepsVisibleNameMatchesUnderHome)
{
    const QString home = QStringLiteral("/home/ann");
    // Two lines survive, in the order given. The others fail for one reason each: an empty line, a
    // hidden folder, "annex" merely starting like "ann", a match in the folder name alone, a
    // repeat, and a hidden file. The last matters because the pattern sent to plocate bars a
    // leading dot in folders but not in the file name.
    const QString output = QStringLiteral(
        "/home/ann/Notes.txt\n\n/home/ann/.local/notes.txt\n/home/annex/notes.txt\n/home/ann/notes/readme.md\n"
        "/home/ann/a/MY NOTES.md\n/home/ann/Notes.txt\n/home/ann/.notes\n");
    EXPECT_EQ(FileNameMatch::indexMatches(output, home, QStringLiteral("notes")),
              (QStringList{QStringLiteral("/home/ann/Notes.txt"), QStringLiteral("/home/ann/a/MY NOTES.md")}));

    QString many;
    // Fourteen valid matches go in and ten come out, so indexMatches caps the list itself, below
    // the 50 that plocate is allowed to return.
    for (int i = 0; i < 14; ++i)
        many += QStringLiteral("/home/ann/notes%1\n").arg(i);
    EXPECT_EQ(FileNameMatch::indexMatches(many, home, QStringLiteral("notes")).size(), 10);

    // The text and home reach plocate escaped, after "--".
    EXPECT_EQ(FileNameMatch::indexArguments(QStringLiteral("/home/a.b"), QStringLiteral("-rf [x]+"),
                                            QStringLiteral("/tmp/db")),
              (QStringList{QStringLiteral("--ignore-case"), QStringLiteral("--regex"), QStringLiteral("--limit"),
                           QStringLiteral("50"), QStringLiteral("--database"), QStringLiteral("/tmp/db"),
                           QStringLiteral("--"),
                           QStringLiteral("^/home/a\\.b/([^./][^/]*/)*[^/]*-rf \\[x\\]\\+[^/]*$")}));
}

TEST(FileSearch, WalkIsBreadthFirstSkipsHiddenAndLinks)
{
    Home home;
    EXPECT_EQ(relative(FileNameMatch::walk(home.path, QStringLiteral("notes"), 200000, 3000), home.path),
              (QStringList{QStringLiteral("c++ notes.txt"), QStringLiteral("cxx notes.txt"), QStringLiteral("docs/Notes.md"),
                           QStringLiteral("docs/deep/notes-old.txt")}));
    // The entry budget ends the walk early.
    EXPECT_EQ(FileNameMatch::walk(home.path, QStringLiteral("notes"), 3, 3000).size(), 1);
}

// plocate over an index built by updatedb for a temporary home.
TEST(FileSearch, FindsNamesThroughTheRealIndex)
{
    // updatedb may be anywhere on the PATH, but plocate must be at the very path given to
    // FileSearch below.
    if (QStandardPaths::findExecutable(QStringLiteral("updatedb")).isEmpty()
        || !QFile::exists(QStringLiteral("/usr/bin/plocate")))
        GTEST_SKIP() << "plocate is not installed";
    Home home;
    const QString db = home.dir.filePath(QStringLiteral(".index.db"));
    QProcess updatedb;
    // The prune options are passed explicitly so that the machine's own updatedb configuration
    // does not decide which folders are left out.
    updatedb.start(QStringLiteral("updatedb"), {QStringLiteral("--database-root"), home.path, QStringLiteral("--output"), db,
                                                QStringLiteral("--require-visibility"), QStringLiteral("no"),
                                                QStringLiteral("--prunepaths"), QString(), QStringLiteral("--prunefs"),
                                                QString(), QStringLiteral("--prunenames"), QString()});
    ASSERT_TRUE(updatedb.waitForFinished(20000));
    ASSERT_EQ(updatedb.exitCode(), 0) << updatedb.readAllStandardError().toStdString();
    // Newer than the index: only the walk sees it.
    touch(home.path + QStringLiteral("/late-notes.txt"));

    FileSearch search({home.path, QStringLiteral("/usr/bin/plocate"), db, 10});
    // "c++" and "[x]" must match literally, "-rf" must not be taken for an option, and " NOTES "
    // must match despite its spaces and capitals. "zzz" stays last because the status check after
    // the loop reads the state it leaves.
    const struct { const char *query; QStringList found; } cases[] = {
        {"c++", {QStringLiteral("c++ notes.txt")}},
        {"-rf", {QStringLiteral("-rf")}},
        {"[x]", {QStringLiteral("[x].txt")}},
        {" NOTES ", {QStringLiteral("c++ notes.txt"), QStringLiteral("cxx notes.txt"), QStringLiteral("docs/Notes.md"),
                     QStringLiteral("docs/deep/notes-old.txt")}},
        {"late-n", {QStringLiteral("late-notes.txt")}},
        {"zzz", {}},
    };
    for (const auto &t : cases) {
        search.setQuery(QString::fromUtf8(t.query));
        // Relies on searching() being true as soon as setQuery returns; otherwise the wait could
        // end at once on the previous answer.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !search.searching(); }, 10000)) << t.query;
        QStringList found = relative(search.resultPaths(), home.path);
        // The order of the answer is not under test here, so both sides are compared in code point
        // order, where "docs/Notes.md" precedes "docs/deep".
        found.sort();
        EXPECT_EQ(found, t.found) << t.query;
    }
    EXPECT_EQ(search.status(), QStringLiteral("No files found."));
}

// A stand-in index that logs its arguments and prints matches after a pause.
struct FakeIndex
{
    QTemporaryDir dir;
    QString tool = dir.filePath(QStringLiteral("plocate"));
    QString log = dir.filePath(QStringLiteral("log"));

    explicit FakeIndex(const QString &home, int matches)
    {
        QFile f(tool);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // The arguments are logged before the sleep, so a test can tell that the tool has started
        // while its answer is still pending.
        QByteArray script = "#!/bin/sh\necho \"$@\" >> '" + log.toUtf8() + "'\nsleep 0.1\n";
        for (int i = 0; i < matches; ++i)
            script += "echo '" + home.toUtf8() + "/ab" + QByteArray::number(i) + "'\n";
        f.write(script);
        // Closing writes the script out, and Linux refuses to execute a file that is still open
        // for writing.
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    }
    // One entry for each run of the script. No log file yet means no run, hence the empty list.
    QStringList calls() const
    {
        QFile f(log);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
};

TEST(FileSearch, TypingBurstSearchesOnceAndStatusNeverSticks)
{
    QTemporaryDir home;
    FakeIndex index(home.path(), 12);
    FileSearch search({home.path(), index.tool, {}, 60});

    EXPECT_EQ(search.status(), QStringLiteral("Type at least 2 letters."));
    search.setQuery(QStringLiteral("a"));
    EXPECT_EQ(search.status(), QStringLiteral("Type at least 2 letters."));
    EXPECT_FALSE(search.searching());

    // The event loop does not run between these calls, so the three texts form one burst. Only the
    // last, "ab", may reach the tool, which the single log entry and its ending confirm below.
    for (const char *text : {"ab", "abc", "ab"})
        search.setQuery(QString::fromLatin1(text));
    EXPECT_EQ(search.status(), QStringLiteral("Searching…"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !search.results().isEmpty(); }, 5000));
    EXPECT_EQ(search.results().size(), 10);
    EXPECT_EQ(search.status(), QString());
    ASSERT_EQ(index.calls().size(), 1);
    EXPECT_TRUE(index.calls()[0].endsWith(QStringLiteral("[^/]*ab[^/]*$")));

    // "ab" edited to "a " while its search runs: the old answer is dropped and nothing spins.
    search.setQuery(QStringLiteral("abd"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return index.calls().size() == 2; }, 5000)); // the tool has started
    // Two characters but one letter: no search starts, yet the status is "No files found." and not
    // the prompt that "a" gives.
    search.setQuery(QStringLiteral("a "));
    EXPECT_TRUE(search.results().isEmpty());
    EXPECT_FALSE(search.searching());
    EXPECT_EQ(search.status(), QStringLiteral("No files found."));
    // Longer than the script's pause of 0.1 s, so a late answer to "abd" would have arrived by
    // now.
    QTest::qWait(300);
    EXPECT_TRUE(search.results().isEmpty());

    search.setQuery(QString());
    EXPECT_EQ(search.status(), QStringLiteral("Type at least 2 letters."));
}

} // namespace
