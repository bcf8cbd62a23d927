#include <QDeadlineTimer>
#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "Settings/WidgetGalleryFilter.h"
#include "SnapshotHooks.h"
#include "Support/Endpoints.h"
#include "harness/ChildDefaults.h"

namespace {

// The program of this build, its errors in the test's output, its output nowhere.
bool startProgram(QProcess &program, const QProcessEnvironment &env)
{
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.setStandardOutputFile(QProcess::nullDevice());
    program.start(QStringLiteral(TAMSEL_BUILD_DIR "/src/tamsel"), {});
    return program.waitForStarted(10000);
}

void stopProgram(QProcess &program)
{
    program.terminate();
    if (!program.waitForFinished(5000))
        program.kill();
    program.waitForFinished(5000);
}

// The real program on the offscreen platform, asked for the bar and every widget kind.
TEST(SnapshotRun, ProgramWritesTheBarAndEveryWidgetKind)
{
    QTemporaryDir dir;
    const QString widgets = dir.filePath(QStringLiteral("widgets"));
    ASSERT_TRUE(QDir().mkpath(widgets));
    const QString bar = dir.filePath(QStringLiteral("bar.png"));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    env.insert(QStringLiteral("HOME"), dir.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), dir.filePath(QStringLiteral("cache")));
    env.insert(QStringLiteral("TAMSEL_SNAPSHOT"), bar);
    env.insert(QStringLiteral("TAMSEL_WIDGET_SNAPSHOTS"), widgets);
    env.insert(QStringLiteral("TAMSEL_SNAPSHOT_DELAY"), QStringLiteral("0.5"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    keepCalendarsLocal(dir.filePath(QStringLiteral("config")));
    PrivateBus bus;
    ASSERT_TRUE(bus.isUp()) << bus.error().toStdString();
    useOwnBus(env, bus);
    // Sample data everywhere: the web services show their samples and send nothing, which
    // they do only while no service address is overridden.
    env.insert(QStringLiteral("TAMSEL_DEMO"), QStringLiteral("1"));
    for (const char *id : Endpoints::ids())
        env.remove(QStringLiteral("TAMSEL_ENDPOINT_") + QString::fromLatin1(id).toUpper());
    // The holidays have no sample: they go to a closed port on this machine.
    env.insert(QStringLiteral("TAMSEL_ENDPOINT_PUBLICHOLIDAYS"), QStringLiteral("http://127.0.0.1:1"));

    QProcess program;
    ASSERT_TRUE(startProgram(program, env));

    const qsizetype expected = SnapshotHooks::widgetKinds().size();
    const auto count = [&] { return QDir(widgets).entryList({QStringLiteral("*.png")}, QDir::Files).size(); };
    QDeadlineTimer deadline(100000);
    while (!deadline.hasExpired() && (count() < expected || !QFile::exists(bar))
           && program.state() == QProcess::Running)
        QTest::qWait(200);
    stopProgram(program);

    QSet<QString> files;
    for (const QString &f : QDir(widgets).entryList(QDir::Files))
        files.insert(f);
    QSet<QString> wanted;
    for (WidgetKind kind : SnapshotHooks::widgetKinds())
        wanted.insert(rawValue(kind) + QStringLiteral(".png"));
    EXPECT_EQ(files, wanted);
    EXPECT_FALSE(wanted.isEmpty());

    // A tile whose first data comes from a worker is drawn with it: the sample usage cards'
    // green bars, not "Loading…".
    const QImage usage(widgets + QStringLiteral("/aiUsage.png"));
    int green = 0;
    for (int y = 0; y < usage.height(); ++y) {
        for (int x = 0; x < usage.width(); ++x) {
            const QColor c = usage.pixelColor(x, y);
            green += c.green() > 150 && c.red() < 120 && c.blue() < 140;
        }
    }
    EXPECT_GT(green, 200);

    const QImage barImage(bar);
    ASSERT_FALSE(barImage.isNull());
    // The bar keeps its transparent surroundings.
    EXPECT_TRUE(barImage.hasAlphaChannel());
    EXPECT_EQ(barImage.pixelColor(0, 0).alpha(), 0);
}

QProcessEnvironment quietProgram(const QTemporaryDir &dir, const PrivateBus &bus)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), dir.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), dir.filePath(QStringLiteral("cache")));
    env.insert(QStringLiteral("TAMSEL_DEMO"), QStringLiteral("1"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    keepCalendarsLocal(dir.filePath(QStringLiteral("config")));
    useOwnBus(env, bus);
    return env;
}

// The benchmark scripts' hooks: the gallery's kinds for a full bar, the moment of the first frame.
TEST(SnapshotRun, ProgramListsTheGalleryKindsAndReportsItsFirstFrame)
{
    QTemporaryDir dir;
    PrivateBus bus;
    ASSERT_TRUE(bus.isUp()) << bus.error().toStdString();
    QProcessEnvironment env = quietProgram(dir, bus);
    env.insert(QStringLiteral("TAMSEL_LIST_KINDS"), QStringLiteral("1"));
    QProcess list;
    list.setProcessEnvironment(env);
    list.start(QStringLiteral(TAMSEL_BUILD_DIR "/src/tamsel"), {});
    ASSERT_TRUE(list.waitForFinished(30000));
    EXPECT_EQ(list.exitCode(), 0);
    QStringList wanted;
    for (WidgetKind kind : WidgetGalleryFilter::offeredKinds())
        wanted.append(rawValue(kind));
    EXPECT_EQ(QString::fromUtf8(list.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts), wanted);

    env = quietProgram(dir, bus);
    env.insert(QStringLiteral("TAMSEL_FIRST_FRAME"), QStringLiteral("1"));
    QProcess program;
    program.setProcessEnvironment(env);
    program.setStandardOutputFile(QProcess::nullDevice());
    const double before = QDateTime::currentMSecsSinceEpoch() / 1000.0;
    program.start(QStringLiteral(TAMSEL_BUILD_DIR "/src/tamsel"), {});
    ASSERT_TRUE(program.waitForStarted(10000));
    QByteArray err;
    QDeadlineTimer deadline(60000);
    // The whole line: a read can end inside it.
    const auto lineRead = [&] {
        const qsizetype at = err.indexOf("tamsel: first frame ");
        return at >= 0 && err.indexOf('\n', at) > at;
    };
    while (!deadline.hasExpired() && !lineRead() && program.state() == QProcess::Running) {
        program.waitForReadyRead(200);
        err += program.readAllStandardError();
    }
    QTest::qWait(500); // a second line would come soon after the first
    err += program.readAllStandardError();
    const double after = QDateTime::currentMSecsSinceEpoch() / 1000.0;
    program.terminate();
    if (!program.waitForFinished(5000))
        program.kill();

    // One line, once, with a moment inside the run.
    EXPECT_EQ(err.count("tamsel: first frame "), 1) << err.constData();
    const qsizetype at = err.indexOf("tamsel: first frame ");
    ASSERT_GE(at, 0);
    const QByteArray line = err.mid(at).split('\n').first();
    bool ok = false;
    const double moment = line.mid(int(sizeof "tamsel: first frame ") - 1).toDouble(&ok);
    ASSERT_TRUE(ok) << line.constData();
    EXPECT_GE(moment, before);
    EXPECT_LE(moment, after);
}

// The text probe: one record per tile in bar order, the panel's texts for a kind with a panel,
// then the closing line; the program keeps running until it is ended.
TEST(SnapshotRun, ProgramWritesTheTextsOfEachTileAndItsPanel)
{
    QTemporaryDir dir;
    PrivateBus bus;
    ASSERT_TRUE(bus.isUp()) << bus.error().toStdString();
    QProcessEnvironment env = quietProgram(dir, bus);
    const QString config = dir.filePath(QStringLiteral("config/tamsel/defaults.json"));
    QFile defaults(config);
    ASSERT_TRUE(defaults.open(QIODevice::ReadOnly));
    QJsonObject values = QJsonDocument::fromJson(defaults.readAll()).object();
    defaults.close();
    const QJsonArray kinds{QStringLiteral("devices"), QStringLiteral("clock"), QStringLiteral("ascii")};
    values.insert(QStringLiteral("widgetOrder"), kinds);
    values.insert(QStringLiteral("enabledWidgets"), kinds);
    ASSERT_TRUE(defaults.open(QIODevice::WriteOnly | QIODevice::Truncate));
    defaults.write(QJsonDocument(values).toJson());
    defaults.close();
    const QString texts = dir.filePath(QStringLiteral("texts.jsonl"));
    env.insert(QStringLiteral("TAMSEL_TILE_TEXTS"), texts);
    env.insert(QStringLiteral("TAMSEL_SNAPSHOT_DELAY"), QStringLiteral("1"));

    QProcess program;
    ASSERT_TRUE(startProgram(program, env));
    QDeadlineTimer deadline(60000);
    while (!deadline.hasExpired() && !QFile::exists(texts) && program.state() == QProcess::Running)
        QTest::qWait(100);
    // Written once: the program is still running afterwards.
    QTest::qWait(300);
    EXPECT_EQ(program.state(), QProcess::Running);
    stopProgram(program);

    QFile file(texts);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QList<QJsonObject> records;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.isEmpty())
            continue;
        QJsonParseError error{};
        const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
        ASSERT_EQ(error.error, QJsonParseError::NoError) << line.constData();
        records.append(doc.object());
    }
    ASSERT_EQ(records.size(), 4);
    EXPECT_EQ(records.last(), QJsonObject({{QStringLiteral("done"), true}}));
    QStringList order;
    for (qsizetype i = 0; i < 3; ++i)
        order.append(records.at(i).value(QStringLiteral("kind")).toString());
    EXPECT_EQ(order, QStringList({"devices", "clock", "ascii"}));

    const QJsonObject devices = records.at(0), clock = records.at(1), ascii = records.at(2);
    // The sample devices, the first on the tile and all of them in its panel.
    EXPECT_FALSE(devices.value(QStringLiteral("texts")).toArray().isEmpty());
    const QStringList panel = devices.value(QStringLiteral("panel")).toVariant().toStringList();
    for (const char *name : {"iPhone", "Apple Watch", "AirPods Pro", "Magic Mouse"})
        EXPECT_TRUE(panel.contains(QString::fromLatin1(name))) << panel.join(" | ").toStdString();
    // A kind without a panel has no panel entry; its tile shows the time.
    EXPECT_FALSE(clock.contains(QStringLiteral("panel")));
    EXPECT_FALSE(clock.value(QStringLiteral("texts")).toArray().isEmpty());
    EXPECT_TRUE(ascii.contains(QStringLiteral("panel")));
}

} // namespace
