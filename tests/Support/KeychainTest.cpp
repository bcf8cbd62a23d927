#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include "Support/Keychain.h"
#include "fakes/FakeSecretStore.h"

namespace {

const QString app = Keychain::service;
const QString earlier = Keychain::earlierService;

class KeychainTest : public ::testing::Test
{
protected:
    FakeSecretStore store;
    Keychain keychain{store};

    std::optional<QString> read(const QString &account, const QString &service = Keychain::service)
    {
        std::optional<std::optional<QString>> result;
        keychain.read(service, account, nullptr, [&](const std::optional<QString> &key) { result = key; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 2000));
        return result.value_or(std::nullopt);
    }
    // Through a second Keychain, so nothing comes from the first one's memory.
    std::optional<QString> readFresh(const QString &account, const QString &service = Keychain::service)
    {
        Keychain other(store);
        std::optional<std::optional<QString>> result;
        other.read(service, account, nullptr, [&](const std::optional<QString> &key) { result = key; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 2000));
        return result.value_or(std::nullopt);
    }
    bool set(const std::optional<QString> &key, const QString &account)
    {
        std::optional<bool> result;
        keychain.set(key, account, nullptr, [&](bool stored) { result = stored; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 2000));
        return result.value_or(false);
    }
    void migrate()
    {
        bool done = false;
        keychain.migrateFromTorvi(nullptr, [&] { done = true; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 2000));
    }
};

} // namespace

TEST_F(KeychainTest, SetTrimsTheKeyAndBlankOrNoKeyRemovesTheItem)
{
    struct Case
    {
        std::optional<QString> key;
        std::optional<QByteArray> stored;
    };
    const Case cases[] = {
        {QStringLiteral("  abc123\n"), QByteArray("abc123")},
        {QStringLiteral("\tkey with inner space \r\n"), QByteArray("key with inner space")},
        {QStringLiteral("clé"), QByteArray("cl\xc3\xa9")},
        {QString(), std::nullopt},
        {QStringLiteral("  \n "), std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const Case &c : cases) {
        store.put(app, QStringLiteral("finnhub"), "previous");
        EXPECT_TRUE(set(c.key, QStringLiteral("finnhub")));
        EXPECT_EQ(store.item(app, QStringLiteral("finnhub")), c.stored) << c.key.value_or("<none>").toStdString();
        const std::optional<QString> expected =
            c.stored ? std::optional(QString::fromUtf8(*c.stored)) : std::nullopt;
        EXPECT_EQ(readFresh(QStringLiteral("finnhub")), expected);
        EXPECT_EQ(read(QStringLiteral("finnhub")), expected) << "remembered value";
    }
}

TEST_F(KeychainTest, ReadGivesNothingForMissingBlankOrNonUtf8Items)
{
    store.put(app, QStringLiteral("a"), QByteArray("\xff\xfe", 2));
    store.put(app, QStringLiteral("b"), " \n\t");
    store.put(app, QStringLiteral("c"), "\n key \n");
    store.put(earlier, QStringLiteral("d"), "other service");
    EXPECT_EQ(read(QStringLiteral("a")), std::nullopt);
    EXPECT_EQ(read(QStringLiteral("b")), std::nullopt);
    EXPECT_EQ(read(QStringLiteral("c")), QStringLiteral("key"));
    EXPECT_EQ(read(QStringLiteral("d")), std::nullopt);
    EXPECT_EQ(read(QStringLiteral("d"), earlier), QStringLiteral("other service"));
    EXPECT_EQ(read(QStringLiteral("missing")), std::nullopt);

    store.available = false;
    EXPECT_EQ(read(QStringLiteral("e")), std::nullopt);
}

// A store still opening its session at start-up answers nothing at first; the key it holds is
// not taken for a missing one, and a store that never answers is given up after a few tries.
TEST_F(KeychainTest, AReadTheStoreCannotAnswerIsAskedAgain)
{
    store.put(app, QStringLiteral("finnhub"), "k-1");
    store.failReads = Keychain::readAttempts - 1;
    EXPECT_EQ(read(QStringLiteral("finnhub")), QStringLiteral("k-1"));
    EXPECT_EQ(store.readCount, Keychain::readAttempts);

    store.available = false;
    store.readCount = 0;
    EXPECT_EQ(read(QStringLiteral("parcel")), std::nullopt);
    EXPECT_EQ(store.readCount, Keychain::readAttempts);
    EXPECT_EQ(keychain.cached(QStringLiteral("parcel")), std::nullopt) << "a store that never answered says nothing";
}

// A store that cannot be there (no session bus, no secret service) is no key at once: asking
// it again would only keep a tile loading. A store started later is asked.
TEST_F(KeychainTest, AStoreThatCannotBeThereIsNoKeyAtOnce)
{
    store.put(app, QStringLiteral("finnhub"), "k-1");
    store.absent = true;
    std::optional<Keychain::Lookup> found;
    keychain.lookUp(QStringLiteral("finnhub"), nullptr, [&](const Keychain::Lookup &l) { found = l; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return found.has_value(); }, 2000));
    EXPECT_TRUE(found->answered);
    EXPECT_EQ(found->key, std::nullopt);
    EXPECT_EQ(store.readCount, 1);
    EXPECT_EQ(keychain.cached(QStringLiteral("finnhub")), std::nullopt);

    store.absent = false;
    EXPECT_EQ(read(QStringLiteral("finnhub")), QStringLiteral("k-1"));
}

TEST_F(KeychainTest, AFailedWriteKeepsTheStoredKeyAndSaysSo)
{
    store.put(app, QStringLiteral("openrouter"), "old-key");
    EXPECT_EQ(read(QStringLiteral("openrouter")), QStringLiteral("old-key"));
    QSignalSpy changed(&keychain, &Keychain::changed);

    store.failWrites = true;
    // Removing the old item first would lose it here, as removals still work.
    EXPECT_FALSE(set(QStringLiteral("new-key"), QStringLiteral("openrouter")));
    EXPECT_EQ(store.item(app, QStringLiteral("openrouter")), QByteArray("old-key"));
    EXPECT_EQ(keychain.cached(QStringLiteral("openrouter")), std::nullopt) << "unknown after a failure";
    EXPECT_EQ(changed.count(), 0);

    store.failWrites = false;
    EXPECT_EQ(read(QStringLiteral("openrouter")), QStringLiteral("old-key"));
    EXPECT_TRUE(set(QStringLiteral("new-key"), QStringLiteral("openrouter")));
    EXPECT_EQ(keychain.cached(QStringLiteral("openrouter")), QStringLiteral("new-key"));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toString(), QStringLiteral("openrouter"));
}

TEST_F(KeychainTest, RepeatedReadsAskTheStoreOnce)
{
    store.put(app, QStringLiteral("deepseek"), "k");
    EXPECT_EQ(keychain.cached(QStringLiteral("deepseek")), std::nullopt);
    EXPECT_EQ(read(QStringLiteral("deepseek")), QStringLiteral("k"));
    EXPECT_EQ(read(QStringLiteral("deepseek")), QStringLiteral("k"));
    EXPECT_EQ(store.readCount, 1);
    EXPECT_EQ(keychain.cached(QStringLiteral("deepseek")), QStringLiteral("k"));
    EXPECT_EQ(read(QStringLiteral("deepseek"), earlier), std::nullopt) << "other services are not cached";
    EXPECT_EQ(store.readCount, 2);
}

TEST_F(KeychainTest, AnswersForAContextThatIsGoneAreDropped)
{
    bool called = false;
    auto *context = new QObject;
    keychain.read(QStringLiteral("finnhub"), context, [&](const std::optional<QString> &) { called = true; });
    keychain.set(QStringLiteral("x"), QStringLiteral("finnhub"), context, [&](bool) { called = true; });
    delete context;
    QTest::qWait(50);
    EXPECT_FALSE(called);
    EXPECT_EQ(store.item(app, QStringLiteral("finnhub")), QByteArray("x")) << "the write itself still happens";
}

TEST_F(KeychainTest, MigrationCopiesOnlyMissingMarketKeys)
{
    store.put(earlier, QStringLiteral("finnhub"), "fh-old\n");
    store.put(earlier, QStringLiteral("coingecko"), "cg-old");
    store.put(earlier, QStringLiteral("parcel"), "pc-old");
    store.put(app, QStringLiteral("coingecko"), "cg-mine");

    migrate();
    EXPECT_EQ(store.item(app, QStringLiteral("finnhub")), QByteArray("fh-old"));
    EXPECT_EQ(store.item(app, QStringLiteral("coingecko")), QByteArray("cg-mine"));
    EXPECT_EQ(store.item(app, QStringLiteral("parcel")), std::nullopt);
    EXPECT_EQ(store.item(earlier, QStringLiteral("finnhub")), QByteArray("fh-old\n"));
    EXPECT_EQ(store.writeCount, 1);

    // The next launch finds both keys and copies nothing.
    Keychain nextLaunch(store);
    bool done = false;
    nextLaunch.migrateFromTorvi(nullptr, [&] { done = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 2000));
    EXPECT_EQ(store.writeCount, 1);

    // An own item that reads as no key (blank) is replaced, as a missing one would be.
    store.put(app, QStringLiteral("coingecko"), "  ");
    Keychain third(store);
    done = false;
    third.migrateFromTorvi(nullptr, [&] { done = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 2000));
    EXPECT_EQ(store.item(app, QStringLiteral("coingecko")), QByteArray("cg-old"));
}

TEST_F(KeychainTest, MigrationCopiesNothingWhenTheStoreCannotBeAsked)
{
    store.put(earlier, QStringLiteral("finnhub"), "fh-old");
    store.available = false;
    migrate();
    store.available = true;
    EXPECT_EQ(store.item(app, QStringLiteral("finnhub")), std::nullopt);
    EXPECT_EQ(store.writeCount, 0);
}

// The real secret store, in a child process on a private session bus that has no activatable
// services, so nothing reaches the user's own keyring and nothing can start a prompt.
class SecretServiceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkpath(QStringLiteral("home"));
        QDir(dir.path()).mkpath(QStringLiteral("run"));
        QDir(dir.path()).mkpath(QStringLiteral("services"));
        QFile::setPermissions(path("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile conf(path("bus.conf"));
        ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
        conf.write(QStringLiteral(
                       "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                       " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                       "<busconfig><type>session</type><listen>unix:tmpdir=%1</listen>"
                       "<auth>EXTERNAL</auth><servicedir>%2</servicedir>"
                       "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                       "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n")
                       .arg(path("run"), path("services"))
                       .toUtf8());
    }

    QString path(const char *name) const { return dir.path() + QLatin1Char('/') + QLatin1String(name); }

    // Runs the probe (optionally next to an unlocked keyring daemon) and returns its output;
    // a child that overruns the limit is killed with everything it started.
    // Without `withBus` the probe runs with no session bus at all.
    QString runProbe(const QStringList &probeArgs, bool withDaemon, bool stopDaemon, int *exitCode,
                     bool withBus = true)
    {
        const QString probe = QStringLiteral(TAMSEL_BUILD_DIR "/tests/secret_store_probe");
        QStringList args{QStringLiteral("--config-file=") + path("bus.conf"), QStringLiteral("--")};
        if (withDaemon) {
            // The password is a throwaway for a keyring that lives in this test's folder.
            args << QStringLiteral("sh") << QStringLiteral("-c")
                 << QStringLiteral(
                        "printf '%s' \"$1\" | gnome-keyring-daemon --foreground --unlock "
                        "--components=secrets >/dev/null 2>&1 &\n"
                        "daemon=$!\n"
                        "\"$2\" wait && { [ \"$3\" = run ] || kill -STOP $daemon; } && shift 3 && \"$probe\" \"$@\"\n"
                        "rc=$?\n"
                        "kill -CONT $daemon 2>/dev/null; kill $daemon 2>/dev/null; wait $daemon 2>/dev/null\n"
                        "exit $rc\n")
                 << QStringLiteral("sh") << QStringLiteral("throwaway") << probe
                 << (stopDaemon ? QStringLiteral("stop") : QStringLiteral("run"));
        } else {
            args << probe;
        }
        args << probeArgs;

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS",
                                 "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION"})
            env.remove(QLatin1String(name));
        env.insert(QStringLiteral("HOME"), path("home"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), path("run"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), path("home") + QStringLiteral("/.local/share"));
        env.insert(QStringLiteral("probe"), probe);

        QProcess process;
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.setChildProcessModifier([] { ::setpgid(0, 0); });
        if (withBus)
            process.start(QStringLiteral("dbus-run-session"), args);
        else
            process.start(probe, probeArgs);
        if (!process.waitForStarted(5000)) {
            *exitCode = -1;
            return QStringLiteral("dbus-run-session did not start");
        }
        if (!process.waitForFinished(60000)) {
            ::kill(-pid_t(process.processId()), SIGKILL);
            process.waitForFinished(5000);
            *exitCode = -1;
            return QStringLiteral("timed out\n") + QString::fromLocal8Bit(process.readAll());
        }
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        return QString::fromLocal8Bit(process.readAll());
    }

    QTemporaryDir dir;
};

TEST_F(SecretServiceTest, KeysLiveInARealKeyring)
{
    if (QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon")).isEmpty())
        GTEST_SKIP() << "gnome-keyring-daemon is not installed";
    int rc = 0;
    const QString output = runProbe({QStringLiteral("keyring")}, true, false, &rc);
    EXPECT_EQ(rc, 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("ok removed item is gone"))) << output.toStdString();
    EXPECT_TRUE(QDir(path("home") + QStringLiteral("/.local/share/keyrings")).exists())
        << "the keyring of the test's own home was used";
}

TEST_F(SecretServiceTest, WithoutASecretServiceNothingIsReadOrWrittenAndNothingHangs)
{
    int rc = 0;
    const QString output = runProbe({QStringLiteral("unanswered"), QStringLiteral("1000")}, false, false, &rc);
    EXPECT_EQ(rc, 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("ok removal answers within the limit"))) << output.toStdString();
    EXPECT_FALSE(QDir(path("home")).exists(QStringLiteral(".local/share/keyrings")));
}

// A bus with no secret service on it, none that it can start, or no bus at all: a read says
// so at once rather than fail and be asked again.
TEST_F(SecretServiceTest, AStoreThatCannotBeThereIsSaidAtOnce)
{
    int rc = 0;
    QString output = runProbe({QStringLiteral("absent"), QStringLiteral("1000")}, false, false, &rc);
    EXPECT_EQ(rc, 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("ok no key at once"))) << output.toStdString();

    output = runProbe({QStringLiteral("absent"), QStringLiteral("1000")}, false, false, &rc, false);
    EXPECT_EQ(rc, 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("ok no key at once"))) << output.toStdString();
}

TEST_F(SecretServiceTest, ASecretServiceThatDoesNotAnswerIsGivenUp)
{
    if (QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon")).isEmpty())
        GTEST_SKIP() << "gnome-keyring-daemon is not installed";
    int rc = 0;
    const QString output = runProbe({QStringLiteral("unanswered"), QStringLiteral("1000")}, true, true, &rc);
    EXPECT_EQ(rc, 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("ok removal answers within the limit"))) << output.toStdString();
}
