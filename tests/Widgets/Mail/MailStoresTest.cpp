// Unread mail from the stores on disk: a Maildir tree, Evolution's folder summaries in a SQLite
// database made here with its columns, notmuch through a stand-in program, and which of them
// the tile asks.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <functional>
#include <sqlite3.h>

#include "Widgets/Mail/DesktopMailBridge.h"
#include "Widgets/Mail/EvolutionFolders.h"
#include "Widgets/Mail/MailCounter.h"
#include "Widgets/Mail/MaildirMailbox.h"
#include "Widgets/Mail/NotmuchCount.h"
#include "fakes/FakeDesktopApps.h"
#include "harness/Eventually.h"
#include "harness/FreshPreferences.h"

namespace {

void touch(const QString &path, const QByteArray &content = "From: a@b.example\n\nhi\n")
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(content);
}

// A Maildir with `fresh` messages in new/, and one cur/ file per entry of `cur`.
void mailbox(const QString &folder, int fresh, const QStringList &cur)
{
    QDir().mkpath(folder + QStringLiteral("/tmp"));
    QDir().mkpath(folder + QStringLiteral("/new"));
    QDir().mkpath(folder + QStringLiteral("/cur"));
    for (int i = 0; i < fresh; ++i)
        touch(folder + QStringLiteral("/new/17%1.M1P1.host").arg(i));
    for (const QString &name : cur)
        touch(folder + QStringLiteral("/cur/") + name);
}

void exec(sqlite3 *db, const char *sql)
{
    char *error = nullptr;
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
}

// Evolution's folders table as it has stood for years (the newest adds folder_id at the end).
void summaries(const QString &path, const char *rows)
{
    QDir().mkpath(QFileInfo(path).path());
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    exec(db, "CREATE TABLE folders ( folder_name TEXT PRIMARY KEY, version REAL, flags INTEGER, nextuid INTEGER, "
             "time NUMERIC, saved_count INTEGER, unread_count INTEGER, deleted_count INTEGER, junk_count INTEGER, "
             "visible_count INTEGER, jnd_count INTEGER, bdata TEXT, folder_id INTEGER )");
    exec(db, rows);
    sqlite3_close(db);
}

TEST(MailStores, MaildirNamesThatCountAsUnread)
{
    const struct
    {
        const char *name;
        bool unread;
    } cases[] = {
        {"1700.M1P1.host:2,S", false},
        {"1700.M1P1.host:2,FRS", false},
        {"1700.M1P1.host:2,", true},
        {"1700.M1P1.host:2,FR", true},
        {"1700.M1P1.host", true},     // no info yet
        {"1700.M1P1.host:2,s", true}, // lowercase flags are not the seen flag
        {"host:with:colons:2,S", false},
        {".1700.M1P1.host:2,", false}, // not a message
        {"", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MaildirMailbox::unreadInCur(QByteArray(c.name)), c.unread) << c.name;
    EXPECT_EQ(MaildirMailbox::unread({"a", "b:2,S", ".hidden"}, {"c:2,S", "d:2,F", "e"}), 4);
}

TEST(MailStores, MaildirTrees)
{
    QTemporaryDir dir;
    // A root that is a mailbox: its own new/ and cur/, not its subfolders or tmp/.
    const QString plain = dir.filePath(QStringLiteral("Maildir"));
    mailbox(plain, 2, {QStringLiteral("1:2,S"), QStringLiteral("2:2,"), QStringLiteral("3:2,RS")});
    touch(plain + QStringLiteral("/tmp/arriving"));
    mailbox(plain + QStringLiteral("/.Sent"), 5, {});
    EXPECT_EQ(MaildirMailbox::inboxes(plain), QStringList{plain});
    EXPECT_EQ(MaildirMailbox::countUnread(MaildirMailbox::inboxes(plain)), 3);

    // A root of accounts, each with its inbox; other folders do not count.
    const QString accounts = dir.filePath(QStringLiteral("mail"));
    mailbox(accounts + QStringLiteral("/work/INBOX"), 1, {QStringLiteral("a:2,")});
    mailbox(accounts + QStringLiteral("/work/Archive"), 9, {});
    mailbox(accounts + QStringLiteral("/home/Inbox"), 0, {QStringLiteral("b:2,S"), QStringLiteral("c:2,F")});
    const QStringList inboxes = MaildirMailbox::inboxes(accounts);
    EXPECT_EQ(inboxes.size(), 2);
    EXPECT_EQ(MaildirMailbox::countUnread(inboxes), 3);

    EXPECT_TRUE(MaildirMailbox::inboxes(dir.filePath(QStringLiteral("none"))).isEmpty());
    EXPECT_EQ(MaildirMailbox::countUnread({}), std::nullopt);
}

TEST(MailStores, EvolutionInboxRows)
{
    const qint64 big = std::numeric_limits<qint64>::max();
    const struct
    {
        QList<EvolutionFolderRow> rows;
        std::optional<qint64> unread;
    } cases[] = {
        {{{"INBOX", 4}, {"Sent", 2}, {"INBOX/Lists", 9}}, 4},
        {{{"Inbox", 3}, {"inbox", 1}}, 4},
        {{{"Sent", 2}}, std::nullopt},
        {{{"INBOX", std::nullopt}}, std::nullopt}, // unread_count not an integer
        {{{"INBOX", -5}, {"INBOX", 2}}, 2},
        {{{"INBOX", big}, {"Inbox", 10}}, big},
        {{}, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(EvolutionFolders::inboxUnread(c.rows), c.unread);
}

TEST(MailStores, EvolutionSummariesAreReadWithoutTouchingThem)
{
    QTemporaryDir dir;
    const QString cache = dir.filePath(QStringLiteral("cache")), data = dir.filePath(QStringLiteral("data"));
    const QString imap = cache + QStringLiteral("/evolution/mail/1a2b3c/folders.db");
    summaries(imap, "INSERT INTO folders (folder_name, unread_count) VALUES ('INBOX', 4), ('Sent', 2), ('INBOX/Lists', 9)");
    summaries(data + QStringLiteral("/evolution/mail/local/folders.db"),
              "INSERT INTO folders (folder_name, unread_count) VALUES ('Inbox', 3), ('Outbox', 1)");
    touch(cache + QStringLiteral("/evolution/mail/trash/readme")); // a folder without summaries
    touch(cache + QStringLiteral("/evolution/mail/broken/folders.db"), "not a database");

    const QStringList databases = EvolutionFolders::databases(cache, data);
    ASSERT_EQ(databases.size(), 3);
    EXPECT_EQ(EvolutionFolders::readInboxRows(databases.at(1)), std::nullopt) << databases.at(1).toStdString();
    // Only the inbox rows are loaded, not every folder of the account.
    const QList<EvolutionFolderRow> inbox{{"INBOX", 4}};
    EXPECT_EQ(EvolutionFolders::readInboxRows(imap), inbox);

    // Evolution is in the middle of a write: the read still answers, and the writer is not kept
    // from committing afterwards.
    sqlite3 *writer = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(imap).constData(), &writer), SQLITE_OK);
    exec(writer, "BEGIN IMMEDIATE; UPDATE folders SET unread_count = 6 WHERE folder_name = 'INBOX'");

    EXPECT_EQ(EvolutionFolders::countUnread(databases), 7);

    exec(writer, "COMMIT");
    sqlite3_close(writer);
    EXPECT_EQ(EvolutionFolders::countUnread(databases), 9);
}

TEST(MailStores, NotmuchOutput)
{
    const struct
    {
        const char *output;
        std::optional<qint64> count;
    } cases[] = {
        {"12", 12}, {"0\n", 0}, {"  5 ", 5}, {"-1", std::nullopt}, {"", std::nullopt},
        {"12 messages", std::nullopt}, {"99999999999999999999", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(NotmuchCount::parse(QByteArray(c.output)), c.count) << c.output;
}

// A home with whichever stores a case asks for.
struct Home
{
    QTemporaryDir dir;
    MailPlaces places;
    bool evolutionRunning = true;
    int busChecks = 0;

    Home()
    {
        places.home = dir.filePath(QStringLiteral("home"));
        places.cacheHome = dir.filePath(QStringLiteral("cache"));
        places.dataHome = dir.filePath(QStringLiteral("data"));
        places.configHome = dir.filePath(QStringLiteral("config"));
        places.procRoot = dir.filePath(QStringLiteral("proc"));
        QDir().mkpath(places.home);
        touch(places.procRoot + QStringLiteral("/1/comm"), "systemd\n");
    }
    void addMaildir() { mailbox(places.home + QStringLiteral("/Maildir"), 2, {QStringLiteral("a:2,S")}); }
    void addEvolution()
    {
        summaries(places.cacheHome + QStringLiteral("/evolution/mail/acct/folders.db"),
                  "INSERT INTO folders (folder_name, unread_count) VALUES ('INBOX', 11)");
    }
    void addThunderbird(bool running)
    {
        touch(places.home + QStringLiteral("/.thunderbird/profiles.ini"), "[Profile0]\nPath=x.default\n");
        if (running)
            touch(places.procRoot + QStringLiteral("/4242/comm"), "thunderbird\n");
    }
    // notmuch set up, with a stand-in program that notes its arguments and prints `output`.
    void addNotmuch(const QByteArray &output)
    {
        touch(places.home + QStringLiteral("/.notmuch-config"), "[database]\npath=Maildir\n");
        places.notmuchProgram = dir.filePath(QStringLiteral("notmuch"));
        touch(places.notmuchProgram, "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"$0.args\"\necho '" + output + "'\n");
        QFile::setPermissions(places.notmuchProgram, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    DesktopMailBridge::Options options(std::optional<MailSource> choice = std::nullopt)
    {
        DesktopMailBridge::Options options;
        options.places = places;
        options.choice = [choice] { return choice; };
        options.busCheck = [this](const QString &name, QObject *context, std::function<void(std::optional<bool>)> done) {
            ++busChecks;
            EXPECT_EQ(name, QStringLiteral("org.gnome.Evolution"));
            QMetaObject::invokeMethod(context, [done, running = evolutionRunning] { done(running); }, Qt::QueuedConnection);
        };
        return options;
    }
    DesktopMailBridge bridge(std::optional<MailSource> choice = std::nullopt) { return DesktopMailBridge(options(choice)); }
};

// The bridge's one answer, waited for.
MailAnswer answerOf(DesktopMailBridge &bridge)
{
    bool answered = false;
    MailAnswer answer;
    bridge.unreadCount([&](MailAnswer a) {
        answered = true;
        answer = a;
    });
    EXPECT_TRUE(eventually([&] { return answered; }));
    return answer;
}

TEST(MailStores, FirstPresentSourceOrTheUsersPick)
{
    using S = MailAnswer::Status;
    const QString evolution = QStringLiteral("Evolution"), thunderbird = QStringLiteral("Thunderbird");
    Home home;
    {
        auto bridge = home.bridge();
        EXPECT_EQ(answerOf(bridge), MailAnswer::of(S::NoMailbox)) << "nothing set up";
        auto notmuch = home.bridge(MailSource::notmuch);
        EXPECT_EQ(answerOf(notmuch), MailAnswer::of(S::NoMailbox, QStringLiteral("notmuch"))) << "picked, not set up";
    }
    home.addMaildir();
    {
        auto bridge = home.bridge();
        EXPECT_EQ(answerOf(bridge), MailAnswer::counted(QStringLiteral("2")));
        EXPECT_EQ(bridge.watchedPaths().size(), 2) << "new/ and cur/";
    }
    home.addNotmuch("5");
    {
        auto bridge = home.bridge();
        EXPECT_EQ(answerOf(bridge), MailAnswer::counted(QStringLiteral("5"), QStringLiteral("notmuch")));
        QFile args(home.places.notmuchProgram + QStringLiteral(".args"));
        ASSERT_TRUE(args.open(QIODevice::ReadOnly));
        EXPECT_EQ(args.readAll(), "count\ntag:unread\nand\ntag:inbox\n");
    }
    home.addThunderbird(false);
    {
        auto bridge = home.bridge();
        EXPECT_EQ(answerOf(bridge), MailAnswer::of(S::Closed, thunderbird));
    }
    home.addThunderbird(true);
    {
        auto bridge = home.bridge();
        EXPECT_EQ(answerOf(bridge), MailAnswer::of(S::OpenUncounted, thunderbird)) << "running, with no count to read";
    }
    home.addEvolution();
    {
        auto bridge = home.bridge();
        EXPECT_EQ(answerOf(bridge), MailAnswer::counted(QStringLiteral("11"), evolution));
        EXPECT_EQ(home.busChecks, 1);
        EXPECT_TRUE(bridge.watchedPaths().contains(home.places.cacheHome + QStringLiteral("/evolution/mail/acct/folders.db")));
        home.evolutionRunning = false;
        EXPECT_EQ(answerOf(bridge), MailAnswer::of(S::Closed, evolution));
    }
    {
        auto bridge = home.bridge(MailSource::maildir);
        EXPECT_EQ(answerOf(bridge), MailAnswer::counted(QStringLiteral("2"))) << "the user's pick wins";
    }
}

// Evolution's summary that cannot be read: Evolution is said to be open without a count, or
// closed, never counted as empty.
TEST(MailStores, EvolutionSummaryThatCannotBeRead)
{
    using S = MailAnswer::Status;
    const QString evolution = QStringLiteral("Evolution");
    const struct
    {
        const char *name;
        std::function<void(const QString &path, sqlite3 **writer)> make;
    } cases[] = {
        {"corrupt", [](const QString &path, sqlite3 **) { touch(path, QByteArray("SQLite format 3\0", 16) + QByteArray(4000, '\x7f')); }},
        {"empty", [](const QString &path, sqlite3 **) { touch(path, ""); }},
        {"no folders table", [](const QString &path, sqlite3 **) {
             sqlite3 *db = nullptr;
             ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
             exec(db, "CREATE TABLE other (x INTEGER)");
             sqlite3_close(db);
         }},
        // Evolution holds it in the middle of rewriting it, past the reader's short wait.
        {"locked", [](const QString &path, sqlite3 **writer) {
             summaries(path, "INSERT INTO folders (folder_name, unread_count) VALUES ('INBOX', 11)");
             ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), writer), SQLITE_OK);
             exec(*writer, "PRAGMA journal_mode=DELETE; BEGIN EXCLUSIVE; UPDATE folders SET unread_count = 3");
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Home home;
        const QString path = home.places.cacheHome + QStringLiteral("/evolution/mail/acct/folders.db");
        QDir().mkpath(QFileInfo(path).path());
        sqlite3 *writer = nullptr;
        c.make(path, &writer);
        EXPECT_EQ(EvolutionFolders::countUnread({path}), std::nullopt);
        auto bridge = home.bridge();
        EXPECT_EQ(answerOf(bridge), MailAnswer::of(S::OpenUncounted, evolution));
        home.evolutionRunning = false;
        EXPECT_EQ(answerOf(bridge), MailAnswer::of(S::Closed, evolution));
        if (writer) {
            exec(writer, "ROLLBACK");
            sqlite3_close(writer);
        }
    }
}

TEST(MailStores, TheClickOpensTheClientAsked)
{
    FakeDesktopApps apps;
    Home home;
    home.addMaildir();
    {
        auto bridge = home.bridge();
        answerOf(bridge);
        bridge.open();
        EXPECT_EQ(apps.opened, QStringList{QStringLiteral("x-scheme-handler/mailto")}) << "a Maildir has no client of its own";
    }
    home.addEvolution();
    const QString entry = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation)
                          + QStringLiteral("/org.gnome.Evolution.desktop");
    touch(entry, "[Desktop Entry]\nType=Application\nName=Evolution\nExec=evolution\n");
    {
        auto bridge = home.bridge();
        answerOf(bridge);
        bridge.open();
        EXPECT_EQ(apps.launched, QStringList{entry});
    }
    QFile::remove(entry);
}

TEST(MailStores, CounterFollowsTheMaildirWithoutPolling)
{
    Home home;
    home.addMaildir();
    FreshPreferences prefs;
    prefs->setEnabledWidgets({WidgetKind::mail});
    MailCounter counter({std::make_unique<DesktopMailBridge>(home.options()), &*prefs, std::chrono::hours(1),
                         std::chrono::milliseconds(50)});
    counter.start();
    ASSERT_TRUE(eventually([&] { return counter.unread() == 2; }));

    const QString maildir = home.places.home + QStringLiteral("/Maildir");
    touch(maildir + QStringLiteral("/new/1800.M2P2.host"));
    EXPECT_TRUE(eventually([&] { return counter.unread() == 3; })) << "a delivery";
    ASSERT_TRUE(QFile::rename(maildir + QStringLiteral("/new/1800.M2P2.host"), maildir + QStringLiteral("/cur/1800.M2P2.host:2,S")));
    EXPECT_TRUE(eventually([&] { return counter.unread() == 2; })) << "read in the client";

    // Off the bar, nothing is watched.
    prefs->setEnabledWidgets({});
    touch(maildir + QStringLiteral("/new/1900.M3P3.host"));
    QCoreApplication::processEvents();
    EXPECT_FALSE(eventually([&] { return counter.unread() == 3; }, 300));
}

} // namespace
