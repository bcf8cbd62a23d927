#include <QDir>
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
#include "harness/TempConfig.h"

namespace {

QVariant roundTrip(const QVariant &value)
{
    return UserDefaults::decode(UserDefaults::encode(value));
}

} // namespace

TEST(UserDefaults, EveryTypeSurvivesTheFileFormat)
{
    const QDateTime date = QDateTime::fromMSecsSinceEpoch(1765862400123, QTimeZone::utc());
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
        EXPECT_EQ(back.metaType(), value.metaType()) << value.typeName();
        EXPECT_EQ(back, value) << value.typeName();
    }
    const QVariant nan = roundTrip(QVariant::fromValue<double>(std::nan("")));
    EXPECT_EQ(nan.metaType().id(), QMetaType::Double);
    EXPECT_TRUE(std::isnan(nan.toDouble()));
}

TEST(UserDefaults, PersistsTypedValuesAcrossReloads)
{
    TempConfig config;
    auto &d = UserDefaults::standard();
    EXPECT_TRUE(d.set(QStringLiteral("scale"), 1.0));
    EXPECT_TRUE(d.set(QStringLiteral("focusMinutes"), 25));
    EXPECT_TRUE(d.set(QStringLiteral("order"), QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_FALSE(d.set(QStringLiteral("bad"), QVariant::fromValue(QPoint(1, 2))));
    UserDefaults::resetAll();

    EXPECT_EQ(d.real(QStringLiteral("scale")), 1.0);
    EXPECT_EQ(d.integer(QStringLiteral("scale")), std::nullopt);
    EXPECT_EQ(d.integer(QStringLiteral("focusMinutes")), 25);
    EXPECT_EQ(d.stringArray(QStringLiteral("order")), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_FALSE(d.contains(QStringLiteral("bad")));

    QSignalSpy spy(&d, &UserDefaults::valueChanged);
    d.remove(QStringLiteral("scale"));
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
    EXPECT_FALSE(d.contains(QStringLiteral("scale")));
    EXPECT_FALSE(d.contains(QStringLiteral("nothing")));
}

TEST(UserDefaults, UnreadableFileIsKeptAsideAndLoadsEmpty)
{
    TempConfig config;
    QDir().mkpath(config.tamselDir());
    const QByteArray garbage("{\"city\": \"Rome\", trunc");
    QFile f(config.tamselDir() + QStringLiteral("/defaults.json"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(garbage);
    f.close();
    UserDefaults::resetAll();
    auto &d = UserDefaults::standard();
    EXPECT_TRUE(d.keys().isEmpty());

    const QStringList aside = QDir(config.tamselDir()).entryList({QStringLiteral("defaults.unreadable-*")});
    ASSERT_EQ(aside.size(), 1);
    QFile kept(config.tamselDir() + QLatin1Char('/') + aside.first());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), garbage);

    d.set(QStringLiteral("city"), QStringLiteral("Oslo"));
    d.flush();
    EXPECT_EQ(QDir(config.tamselDir()).entryList({QStringLiteral("defaults.unreadable-*")}).size(), 1);
}

TEST(UserDefaults, DomainsAreSeparateFiles)
{
    TempConfig config;
    UserDefaults::domain(QStringLiteral("torvi")).set(QStringLiteral("city"), QStringLiteral("Paris"));
    UserDefaults::standard().set(QStringLiteral("city"), QStringLiteral("Milan"));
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
    TempConfig config;
    for (int round = 0; round < 6; ++round) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        child.setProcessEnvironment(env);
        child.start(helper, {});
        ASSERT_TRUE(child.waitForStarted());
        ASSERT_TRUE(child.waitForReadyRead(10000)); // it has written at least once
        QThread::msleep(5 + round * 7);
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
