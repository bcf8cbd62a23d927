/*
 * Exercises DesktopFocusHook by letting it start real shell scripts and the real gsettings
 * program, then looking for what they leave behind. A generated script drops a marker file in the
 * fixture's temporary folder, and a test either waits for that marker or gives a wrongly started
 * script time to appear and checks that it did not. Child processes inherit the environment, so
 * the tests steer them through variables such as PATH and XDG_CURRENT_DESKTOP. These go through
 * one ScopedEnv, which puts the old values back when the fixture is destroyed.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "Platform/FocusHook.h"
#include "Widgets/FocusTimer/FocusTimerOptionsModel.h"

namespace {

// Sets environment variables for one test and puts the old values back.
class ScopedEnv
{
public:
    void set(const char *name, const QByteArray &value)
    {
        // Saves a variable on its first change only. The GNOME test sets XDG_CURRENT_DESKTOP three
        // times (XFCE, ubuntu:GNOME, KDE), and a second save would restore XFCE instead of the
        // value from before the test.
        if (!m_saved.contains(name))
            m_saved.insert(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
        qputenv(name, value);
    }
    ~ScopedEnv()
    {
        for (auto it = m_saved.cbegin(); it != m_saved.cend(); ++it) {
            if (it.value())
                qputenv(it.key().constData(), *it.value());
            else
                qunsetenv(it.key().constData());
        }
    }

private:
    // An empty optional means the variable did not exist, which differs from existing with an
    // empty value: the destructor unsets the first and sets the second.
    QMap<QByteArray, std::optional<QByteArray>> m_saved;
};

class FocusHookTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        hooks = dir.filePath(QStringLiteral("hooks"));
        QDir().mkpath(hooks);
        // A fixed desktop keeps the outcome independent of the machine's own session. A test that
        // needs GNOME overrides it in its body.
        env.set("XDG_CURRENT_DESKTOP", "XFCE");
    }

    // A script that records how many arguments it got in `<marker folder>/<marker>`.
    QString script(const QString &folder, const QString &name, const QString &marker, bool executable = true)
    {
        // The marker goes to the temporary folder, not to `folder`, so it cannot turn up among the
        // hook files when they are listed.
        const QString path = folder + QLatin1Char('/') + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // Written aside and renamed, so the marker never exists without its content.
        file.write(QStringLiteral("#!/bin/sh\necho \"$#\" > '%1/.%2' && mv '%1/.%2' '%1/%2'\n")
                       .arg(dir.path(), marker)
                       .toUtf8());
        // Closing flushes the text and has to come before the script is started: Linux refuses to
        // execute a file that is still open for writing.
        file.close();
        // setPermissions() replaces the whole set, so without ExeOwner the file is certain to be
        // non-executable, whatever the umask gave it.
        QFile::Permissions p = QFile::ReadOwner | QFile::WriteOwner;
        if (executable)
            p |= QFile::ExeOwner;
        file.setPermissions(p);
        return path;
    }
    // Polls while processing Qt events and returns as soon as the marker exists; false means it
    // was still absent after `ms` milliseconds.
    bool marked(const QString &marker, int ms = 3000) const
    {
        return QTest::qWaitFor([&] { return QFile::exists(dir.filePath(marker)); }, ms);
    }
    // Asks a separate gsettings process, which inherits the same backend and config folder as the
    // one the hook starts, so both see the same stored value. If the call fails the result is
    // empty and equals neither "true" nor "false".
    QString banners() const
    {
        QProcess get;
        get.start(QStringLiteral("/usr/bin/gsettings"), {QStringLiteral("get"), QStringLiteral("org.gnome.desktop.notifications"), QStringLiteral("show-banners")});
        get.waitForFinished(5000);
        return QString::fromUtf8(get.readAllStandardOutput()).trimmed();
    }
    static bool hasGsettingsSchema()
    {
        QProcess keys;
        keys.start(QStringLiteral("/usr/bin/gsettings"), {QStringLiteral("list-keys"), QStringLiteral("org.gnome.desktop.notifications")});
        return keys.waitForFinished(5000) && keys.exitCode() == 0;
    }

    // Members are destroyed in reverse order, so the environment is restored before the temporary
    // folder is deleted.
    QTemporaryDir dir;
    QString hooks;
    ScopedEnv env;
};

// A hook file runs without arguments; nothing else ever runs: not a file that isn't executable,
// not a name that could leave the folder or is hidden, not a tool found elsewhere on PATH.
TEST_F(FocusHookTest, RunsOnlyExecutableFilesInTheFolder)
{
    DesktopFocusHook hook(hooks);
    script(hooks, QStringLiteral("Focus on"), QStringLiteral("ran"));
    hook.run(QStringLiteral("Focus on"));
    // This also shows that the marker mechanism works, which gives the absence checks further down
    // their meaning.
    ASSERT_TRUE(marked(QStringLiteral("ran")));
    QFile marker(dir.filePath(QStringLiteral("ran")));
    ASSERT_TRUE(marker.open(QIODevice::ReadOnly));
    EXPECT_EQ(marker.readAll().trimmed(), QByteArray("0"));

    script(hooks, QStringLiteral("plain"), QStringLiteral("plain"), false);
    script(hooks, QStringLiteral(".hidden"), QStringLiteral("hidden"));
    // This script lies in the same folder as the markers, so its marker needs another name;
    // otherwise the check would find the script itself.
    script(dir.path(), QStringLiteral("outside"), QStringLiteral("outside-ran"));
    QDir().mkpath(dir.filePath(QStringLiteral("bin")));
    script(dir.filePath(QStringLiteral("bin")), QStringLiteral("on-path"), QStringLiteral("on-path"));
    // The test's own bin folder makes "on-path" reachable by a PATH search, and the system folders
    // do the same for "sh" while keeping `mv` available to the scripts.
    env.set("PATH", (dir.filePath(QStringLiteral("bin")) + QStringLiteral(":/usr/bin:/bin")).toUtf8());
    for (const QString &name : {QStringLiteral("plain"), QStringLiteral(".hidden"), QStringLiteral("../outside"),
                                QStringLiteral("on-path"), QStringLiteral(""), QStringLiteral("."), QStringLiteral(".."),
                                QStringLiteral("/bin/true"), QStringLiteral("outside") + QChar(0), QStringLiteral("sh")})
        hook.run(name);
    // Absence cannot be waited for, so a fixed pause gives a script that was started by mistake
    // time to write its marker.
    QTest::qWait(500);
    for (const char *marker : {"plain", "hidden", "outside-ran", "on-path"})
        EXPECT_FALSE(QFile::exists(dir.filePath(QString::fromLatin1(marker)))) << marker;
}

// On GNOME the default names switch Do Not Disturb through the real gsettings; a hook file of
// the same name takes their place. list() offers what would run, and the settings check reads it.
TEST_F(FocusHookTest, GnomeBuiltInsAndTheCheck)
{
    if (!QFile::exists(QStringLiteral("/usr/bin/gsettings")) || !hasGsettingsSchema())
        GTEST_SKIP() << "gsettings or its notification schema is missing (scripts/setup.sh installs them)";
    // The keyfile backend stores settings in a file below XDG_CONFIG_HOME, so with the next line
    // the writes land in the temporary folder and the user's real notification setting stays as it
    // was.
    env.set("GSETTINGS_BACKEND", "keyfile");
    env.set("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toUtf8());
    // The variable holds a colon-separated list, so GNOME has to be recognised as one entry and
    // not as the whole value.
    env.set("XDG_CURRENT_DESKTOP", "ubuntu:GNOME");
    DesktopFocusHook hook(hooks);

    // Do Not Disturb on means banners off: the "on" name must lead to "false" and the "off" name
    // back to "true".
    hook.run(QString::fromLatin1(DesktopFocusHook::defaultOnName));
    EXPECT_TRUE(QTest::qWaitFor([&] { return banners() == QStringLiteral("false"); }, 5000));
    hook.run(QString::fromLatin1(DesktopFocusHook::defaultOffName));
    EXPECT_TRUE(QTest::qWaitFor([&] { return banners() == QStringLiteral("true"); }, 5000));

    script(hooks, QString::fromLatin1(DesktopFocusHook::defaultOnName), QStringLiteral("own"));
    hook.run(QString::fromLatin1(DesktopFocusHook::defaultOnName));
    EXPECT_TRUE(marked(QStringLiteral("own")));
    // The setting was left at "true", and the built-in would turn it to "false". The pause gives
    // that change time to show if the built-in ran beside the script.
    QTest::qWait(300);
    EXPECT_EQ(banners(), QStringLiteral("true"));

    script(hooks, QStringLiteral("Deep Work"), QStringLiteral("x"));
    script(hooks, QStringLiteral("not run"), QStringLiteral("y"), false);
    QObject context;
    // The optional tells "not answered yet" apart from an empty list, so the wait ends on the
    // callback and not on its content.
    std::optional<QStringList> listed;
    hook.list(&context, [&](QStringList names) { listed = names; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return listed.has_value(); }, 5000));
    // "Tamsel Focus On" exists both as a file and as a built-in but is listed once. "Tamsel Focus
    // Off" comes from the built-in alone, and the non-executable "not run" is left out.
    EXPECT_EQ(*listed, (QStringList{QStringLiteral("Deep Work"), QStringLiteral("Tamsel Focus On"),
                                    QStringLiteral("Tamsel Focus Off")}));
    EXPECT_EQ(FocusTimerOptionsModel::shortcutStatusFor(*listed, QStringLiteral("Tamsel Focus On"), QStringLiteral("Tamsel Focus Off")),
              QStringLiteral("✓ Both hooks found"));

    // Elsewhere only the files count.
    env.set("XDG_CURRENT_DESKTOP", "KDE");
    // Without the reset the wait below would succeed at once on the first answer. The same hook
    // object is reused, so the desktop must not be fixed when it is constructed.
    listed.reset();
    hook.list(&context, [&](QStringList names) { listed = names; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return listed.has_value(); }, 5000));
    EXPECT_EQ(*listed, (QStringList{QStringLiteral("Deep Work"), QStringLiteral("Tamsel Focus On")}));
    EXPECT_EQ(FocusTimerOptionsModel::shortcutStatusFor(*listed, QStringLiteral("Tamsel Focus On"), QStringLiteral("Tamsel Focus Off")),
              QStringLiteral("Missing: Tamsel Focus Off"));
}

} // namespace
