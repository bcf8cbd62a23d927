/*
 * Tests UserDefaults, a typed key-value store that keeps each domain in a JSON file. A typical
 * test sets up a TempConfig, writes or edits defaults.json, calls resetAll() so that the store
 * goes back to the file, and then checks values or the copies set aside. A set value can be read
 * back at once, but the file is written on another thread, so flush() has to come before a look at
 * the file. The later tests cover hand edits made while the store is live.
 */
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QThread>
#include <QTimeZone>
#include <QPoint>

#include <gtest/gtest.h>

#include <cmath>

#include "Platform/UserDefaults.h"
#include "harness/Eventually.h"
#include "harness/TempConfig.h"

namespace {

// Encodes and decodes in memory, with no file or domain involved.
QVariant roundTrip(const QVariant &value)
{
    return UserDefaults::decode(UserDefaults::encode(value));
}

} // namespace

TEST(UserDefaults, EveryTypeSurvivesTheFileFormat)
{
    const QDateTime date = QDateTime::fromMSecsSinceEpoch(1765862400123, QTimeZone::utc());
    // JSON has a single number type, so 1.0 has to come back as a double and 25 as an integer. A
    // map that has "$real" as an ordinary key must not be taken for a type tag, and bytes that
    // aren't valid text have to survive too.
    const QVariantList cases = {
        QStringLiteral("Milan"), QString(), true, false,
        QVariant::fromValue<qint64>(25), QVariant::fromValue<qint64>(-7),
        QVariant::fromValue<qint64>(std::numeric_limits<qint64>::max()),
        QVariant::fromValue<double>(1.0), QVariant::fromValue<double>(0.125),
        QVariant(date),
        QByteArray("[{\"id\":\"A\"}]"), QByteArray("\x00\xff\x01", 3), QByteArray(),
        QVariantList{QStringLiteral("clock"), QVariant::fromValue<double>(2.0)},
        QVariantMap{{QStringLiteral("$real"), QStringLiteral("not a tag")}},
        QVariantMap{{QStringLiteral("w"), QVariant::fromValue<qint64>(3)},
                    {QStringLiteral("h"), QVariant::fromValue<double>(4.5)}},
    };
    for (const QVariant &value : cases) {
        const QVariant back = roundTrip(value);
        // The type is checked on its own because QVariant compares numbers by value: an integer 1
        // would equal the double 1.0.
        EXPECT_EQ(back.metaType(), value.metaType()) << value.typeName();
        EXPECT_EQ(back, value) << value.typeName();
    }
    // NaN isn't equal even to itself, so it can't go through the loop above.
    const QVariant nan = roundTrip(QVariant::fromValue<double>(std::nan("")));
    EXPECT_EQ(nan.metaType().id(), QMetaType::Double);
    EXPECT_TRUE(std::isnan(nan.toDouble()));
}

TEST(UserDefaults, PersistsTypedValuesAcrossReloads)
{
    // Comes before the first use of the store, so that the test works on a temporary config
    // directory and not on the user's own.
    TempConfig config;
    auto &d = UserDefaults::standard();
    EXPECT_TRUE(d.set(QStringLiteral("scale"), 1.0));
    EXPECT_TRUE(d.set(QStringLiteral("focusMinutes"), 25));
    EXPECT_TRUE(d.set(QStringLiteral("order"), QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    // A QPoint has no form in the file, so set() refuses it and leaves the key absent.
    EXPECT_FALSE(d.set(QStringLiteral("bad"), QVariant::fromValue(QPoint(1, 2))));
    // No flush() comes first, so the reset itself must not lose pending changes. The reference d
    // is used again afterwards and has to stay valid.
    UserDefaults::resetAll();

    EXPECT_EQ(d.real(QStringLiteral("scale")), 1.0);
    // There is no silent conversion: a stored real isn't handed out as an integer, even when it is
    // a whole number.
    EXPECT_EQ(d.integer(QStringLiteral("scale")), std::nullopt);
    EXPECT_EQ(d.integer(QStringLiteral("focusMinutes")), 25);
    EXPECT_EQ(d.stringArray(QStringLiteral("order")), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_FALSE(d.contains(QStringLiteral("bad")));

    QSignalSpy spy(&d, &UserDefaults::valueChanged);
    d.remove(QStringLiteral("scale"));
    // The key is already gone, so this second call must not signal again.
    d.remove(QStringLiteral("scale"));
    EXPECT_EQ(spy.count(), 1);
    UserDefaults::resetAll();
    EXPECT_FALSE(d.contains(QStringLiteral("scale")));
}

TEST(UserDefaults, FileIsPlainJsonForPeopleAndToleratesHandEdits)
{
    TempConfig config;
    QDir().mkpath(config.tamselDir());
    QFile f(config.tamselDir() + QStringLiteral("/defaults.json"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(R"({"city": "Rome", "autoHide": true, "focusMinutes": 30, "ratio": 1.5,
               "scale": {"$real": "oops"}, "nothing": null})");
    f.close();
    UserDefaults::resetAll();
    auto &d = UserDefaults::standard();
    EXPECT_EQ(d.string(QStringLiteral("city")), QStringLiteral("Rome"));
    EXPECT_EQ(d.boolean(QStringLiteral("autoHide")), true);
    EXPECT_EQ(d.integer(QStringLiteral("focusMinutes")), 30);
    EXPECT_EQ(d.real(QStringLiteral("ratio")), 1.5);
    // A type tag with a value that doesn't fit and a plain null are left out one by one; the keys
    // beside them still load.
    EXPECT_FALSE(d.contains(QStringLiteral("scale")));
    EXPECT_FALSE(d.contains(QStringLiteral("nothing")));
}

TEST(UserDefaults, UnreadableFileIsKeptAsideAndLoadsEmpty)
{
    TempConfig config;
    QDir().mkpath(config.tamselDir());
    // JSON cut off in the middle of a key, as a half-written file would leave it.
    const QByteArray garbage("{\"city\": \"Rome\", trunc");
    QFile f(config.tamselDir() + QStringLiteral("/defaults.json"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(garbage);
    f.close();
    UserDefaults::resetAll();
    auto &d = UserDefaults::standard();
    EXPECT_TRUE(d.keys().isEmpty());

    const QStringList aside = QDir(config.tamselDir()).entryList({QStringLiteral("defaults.unreadable-*")});
    // Has to stop the test if no copy was made, since first() needs a list that isn't empty.
    ASSERT_EQ(aside.size(), 1);
    QFile kept(config.tamselDir() + QLatin1Char('/') + aside.first());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), garbage);

    d.set(QStringLiteral("city"), QStringLiteral("Oslo"));
    d.flush();
    // A later write must not set the file aside once more.
    EXPECT_EQ(QDir(config.tamselDir()).entryList({QStringLiteral("defaults.unreadable-*")}).size(), 1);
}

TEST(UserDefaults, DomainsAreSeparateFiles)
{
    TempConfig config;
    UserDefaults::domain(QStringLiteral("torvi")).set(QStringLiteral("city"), QStringLiteral("Paris"));
    UserDefaults::standard().set(QStringLiteral("city"), QStringLiteral("Milan"));
    // Both domains have to be on disk before the file is looked for; the reset after it then makes
    // both read their own file again.
    UserDefaults::flushAll();
    EXPECT_TRUE(QFile::exists(config.tamselDir() + QStringLiteral("/torvi.json")));
    UserDefaults::resetAll();
    EXPECT_EQ(UserDefaults::domain(QStringLiteral("torvi")).string(QStringLiteral("city")), QStringLiteral("Paris"));
    EXPECT_EQ(UserDefaults::standard().string(QStringLiteral("city")), QStringLiteral("Milan"));
}

// A writer killed at any moment leaves either the old or the new file, never a torn one.
TEST(UserDefaults, KillDuringWritesNeverTearsTheFile)
{
    const QString helper = QStringLiteral(TAMSEL_BUILD_DIR "/tests/defaults_writer");
    if (!QFile::exists(helper))
        GTEST_SKIP() << "writer helper not built";
    // Declared outside the loop, so each round starts with the file that the killed writer of the
    // round before left behind.
    TempConfig config;
    for (int round = 0; round < 6; ++round) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Points the writer, a separate process, at the same directory as this test.
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        child.setProcessEnvironment(env);
        child.start(helper, {});
        ASSERT_TRUE(child.waitForStarted());
        ASSERT_TRUE(child.waitForReadyRead(10000)); // it has written at least once
        // The delay grows from 5 ms to 40 ms over the six rounds, so the kill lands at different
        // points of the writing.
        QThread::msleep(5 + round * 7);
        // On Unix this is SIGKILL, which the child can't catch, so it gets no chance to finish or
        // tidy up a write.
        child.kill();
        child.waitForFinished();

        QFile f(config.tamselDir() + QStringLiteral("/defaults.json"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QJsonParseError error{};
        const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &error);
        ASSERT_EQ(error.error, QJsonParseError::NoError) << "round " << round;
        EXPECT_TRUE(doc.object().contains(QStringLiteral("blob")));
    }
}

namespace {

// Writes in place instead of replacing the file. It returns void because the ASSERT macros need
// that; a failure leaves only this function, and the calling test goes on.
void writeSettingsFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// A file that can't be opened reads as empty, which the callers that parse it see as an object
// without keys.
QByteArray readSettingsFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Resident memory of this process in KiB, from the VmRSS line; 0 if the file or the line is
// absent.
qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return 0;
}

// Figures for the report; off unless asked for.
void report(const char *what, double ms)
{
    if (qEnvironmentVariableIsSet("TAMSEL_SETTINGS_FIGURES"))
        fprintf(stderr, "figure: %s %.1f ms\n", what, ms);
}

} // namespace

// A settings file grown far past what settings hold (a pasted text, a runaway writer) must not
// hold up the start: it is not read, but kept aside like an unreadable one.
TEST(UserDefaults, OversizedFileIsKeptAsideWithoutReadingIt)
{
    TempConfig config;
    const int asked = qEnvironmentVariableIntValue("TAMSEL_LARGE_SETTINGS_MB");
    // A variable that is unset, not a number or not positive falls back to 24 MiB. The shift by 20
    // below turns MiB into bytes.
    const qint64 mib = asked > 0 ? asked : 24;
    const QString path = config.tamselDir() + QStringLiteral("/defaults.json");
    QByteArray big = R"({"city": "Rome", "quickNote": ")";
    big.append(QByteArray(mib << 20, 'x'));
    big.append("\"}");
    writeSettingsFile(path, big);
    const qint64 fileSize = big.size();
    // Gives up the test's own copy, so that its pages don't count in the memory figure taken next.
    big = QByteArray();

    const qint64 before = residentKiB();
    QElapsedTimer clock;
    clock.start();
    UserDefaults::resetAll();
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    report("load of the oversized file", ms);
    EXPECT_LT(ms, 1000);
    // Below the default file size of 24 MiB, so a store that held the whole text in memory would
    // exceed it.
    EXPECT_LT(residentKiB() - before, 16 * 1024);

    auto &d = UserDefaults::standard();
    EXPECT_TRUE(d.keys().isEmpty());
    const QStringList aside = QDir(config.tamselDir()).entryList({QStringLiteral("defaults.unreadable-*")});
    ASSERT_EQ(aside.size(), 1);
    // Compares only the size, as the copy can be tens of MiB.
    EXPECT_EQ(QFileInfo(config.tamselDir() + QLatin1Char('/') + aside.first()).size(), fileSize);
}

// A change is published at once; the domain is serialised and written on the writer's thread,
// however much it holds.
TEST(UserDefaults, SetDoesNotSerialiseTheDomainOnTheCallersThread)
{
    TempConfig config;
    auto &d = UserDefaults::standard();
    // 2 MiB beside a tiny counter: if set() turned the whole domain into text on this thread, each
    // of the ten calls below would pay for it.
    d.set(QStringLiteral("blob"), QByteArray(2 << 20, 'y'));
    QElapsedTimer clock;
    double slowest = 0;
    for (int i = 0; i < 10; ++i) {
        clock.start();
        d.set(QStringLiteral("counter"), i);
        // The slowest call counts, since an average could hide a single one that waited for the
        // writer.
        slowest = std::max(slowest, double(clock.nsecsElapsed()) / 1e6);
    }
    report("slowest set() beside a 2 MiB value", slowest);
    EXPECT_LT(slowest, 50);
    d.flush();
    const QJsonObject written = QJsonDocument::fromJson(readSettingsFile(d.filePath())).object();
    EXPECT_EQ(written.value(QStringLiteral("counter")), 9);
}

// A value the store cannot read (null, an integer past 64 bits, a date that is none) would be
// gone from the file at the first write: the user's file is kept aside first, and what could
// be read is kept.
TEST(UserDefaults, FileWithValuesThatCannotBeReadIsKeptAside)
{
    // Each line is one entry that can't be read, joined below to a good "city". The last two hide
    // the bad value inside a list and a map, which has to count as well.
    const char *cases[] = {
        R"("note": null)",
        R"("big": {"$integer": "99999999999999999999"})",
        R"("when": {"$date": "2026-02-30T10:00:00Z"})",
        R"("list": ["a", null])",
        R"("nested": {"inner": {"$date": "soon"}})",
    };
    for (const char *bad : cases) {
        SCOPED_TRACE(bad);
        // A new directory for each case, so the count of copies starts at zero.
        TempConfig config;
        const QString path = config.tamselDir() + QStringLiteral("/defaults.json");
        const QByteArray original = QByteArray(R"({"city": "Rome", )") + bad + "}";
        writeSettingsFile(path, original);
        UserDefaults::resetAll();
        auto &d = UserDefaults::standard();
        EXPECT_EQ(d.string(QStringLiteral("city")), QStringLiteral("Rome"));

        const QStringList aside = QDir(config.tamselDir()).entryList({QStringLiteral("defaults.unreadable-*")});
        ASSERT_EQ(aside.size(), 1);
        EXPECT_EQ(readSettingsFile(config.tamselDir() + QLatin1Char('/') + aside.first()), original);

        // The file now says what was read, so the next start keeps nothing aside again.
        d.set(QStringLiteral("city"), QStringLiteral("Oslo"));
        // Makes the store read its own rewritten file, where a bad entry left behind would lead to
        // a second copy.
        UserDefaults::resetAll();
        EXPECT_EQ(d.string(QStringLiteral("city")), QStringLiteral("Oslo"));
        EXPECT_EQ(QDir(config.tamselDir()).entryList({QStringLiteral("defaults.unreadable-*")}).size(), 1);
    }
}

namespace {

// Edits the file the way an editor saving in place does.
void handEdit(const QString &path, const char *key, const QJsonValue &value)
{
    // Reads the whole object first, so that the edit changes one key and keeps the others.
    QJsonObject object = QJsonDocument::fromJson(readSettingsFile(path)).object();
    object.insert(QLatin1String(key), value);
    writeSettingsFile(path, QJsonDocument(object).toJson());
}

// Goes past the store, so the checks see what was written and not what is held in memory.
QJsonObject onDisk(const QString &path)
{
    return QJsonDocument::fromJson(readSettingsFile(path)).object();
}

} // namespace

// The program writes the file while the user edits it: the edit is taken in, and the program's
// change is laid over it instead of replacing it.
TEST(UserDefaults, HandEditIsNeverWrittenOver)
{
    TempConfig config;
    auto &d = UserDefaults::standard();
    d.set(QStringLiteral("counter"), 0);
    d.set(QStringLiteral("city"), QStringLiteral("Rome"));
    // Both keys have to be in the file before the edit, which starts from what is on disk.
    d.flush();

    // The edit lands just before the program's next change is written.
    handEdit(d.filePath(), "calendarBackend", QStringLiteral("folder"));
    // Attached after the file was edited and before the store is used again, so it catches the
    // signal for the edited key, which the program itself never set.
    QSignalSpy spy(&d, &UserDefaults::valueChanged);
    d.set(QStringLiteral("counter"), 1);
    d.flush();

    const QJsonObject file = onDisk(d.filePath());
    EXPECT_EQ(file.value(QStringLiteral("calendarBackend")), QStringLiteral("folder"));
    EXPECT_EQ(file.value(QStringLiteral("counter")), 1);
    EXPECT_EQ(file.value(QStringLiteral("city")), QStringLiteral("Rome"));
    EXPECT_EQ(d.string(QStringLiteral("calendarBackend")), QStringLiteral("folder"));
    EXPECT_TRUE(spy.contains({QStringLiteral("calendarBackend")}));
}

// An edit made while the program writes nothing is noticed and read.
TEST(UserDefaults, HandEditIsTakenInWhileRunning)
{
    TempConfig config;
    auto &d = UserDefaults::standard();
    d.set(QStringLiteral("calendarBackend"), QStringLiteral("auto"));
    d.flush();
    QCoreApplication::processEvents(); // the write's news, which starts the watch of the new folder

    handEdit(d.filePath(), "calendarBackend", QStringLiteral("eds"));
    // The program changes nothing here, so the new value can only come from the store noticing the
    // file.
    EXPECT_TRUE(eventually([&] { return d.string(QStringLiteral("calendarBackend")) == QStringLiteral("eds"); }));

    // A key removed by hand goes too; the program's own later change stays with the edit.
    QJsonObject object = onDisk(d.filePath());
    object.remove(QStringLiteral("calendarBackend"));
    object.insert(QStringLiteral("calendarFolder"), QStringLiteral("/home/me/cal"));
    writeSettingsFile(d.filePath(), QJsonDocument(object).toJson());
    // Follows the edit without a wait, so the program's write and the edit meet; neither may undo
    // the other.
    d.set(QStringLiteral("scale"), 1.5);
    EXPECT_TRUE(eventually([&] { return d.contains(QStringLiteral("calendarFolder")); }));
    d.flush();
    const QJsonObject file = onDisk(d.filePath());
    EXPECT_FALSE(file.contains(QStringLiteral("calendarBackend")));
    EXPECT_EQ(file.value(QStringLiteral("calendarFolder")), QStringLiteral("/home/me/cal"));
    EXPECT_EQ(d.real(QStringLiteral("scale")), 1.5);
}

// Writes keep their order across domains and the last value wins, however fast they come.
TEST(UserDefaults, LastWriteWins)
{
    TempConfig config;
    auto &d = UserDefaults::standard();
    // 501 changes without a pause. The test asks only for the last value on disk, not for a write
    // of each one.
    for (int i = 0; i <= 500; ++i)
        d.set(QStringLiteral("counter"), i);
    d.flush();
    EXPECT_EQ(onDisk(d.filePath()).value(QStringLiteral("counter")), 500);
}
