/*
 * Tests the desktop entries that start the program at sign-in. Enabling writes an autostart entry
 * under the configuration folder and an application entry under the data folder; disabling removes
 * the autostart one. Both folders are redirected to temporary ones, so the user's own entries stay
 * untouched. Further tests cover an entry under the earlier file name and the escaping of the
 * program's path.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "Platform/LoginItem.h"
#include "harness/TempConfig.h"

TEST(LoginItem, WritesAndRemovesTheAutostartEntry)
{
    TempConfig config;
    QTemporaryDir data;
    // Kept because the environment belongs to the whole process and later tests would otherwise
    // inherit the temporary folder.
    const QByteArray previousData = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    EXPECT_EQ(LoginItem::entryPath(), config.path() + QStringLiteral("/autostart/app.tamsel.Tamsel.desktop"));
    EXPECT_EQ(LoginItem::applicationEntryPath(), data.path() + QStringLiteral("/applications/app.tamsel.Tamsel.desktop"));
    EXPECT_FALSE(LoginItem::isEnabled());

    ASSERT_TRUE(LoginItem::setEnabled(true, QStringLiteral("/opt/tamsel/bin/tamsel")));
    EXPECT_TRUE(LoginItem::isEnabled());
    // One call to setEnabled writes both files, with the same Exec line.
    for (const QString &path : {LoginItem::entryPath(), LoginItem::applicationEntryPath()}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QByteArray text = file.readAll();
        EXPECT_TRUE(text.startsWith("[Desktop Entry]\n"));
        EXPECT_TRUE(text.contains("\nExec=\"/opt/tamsel/bin/tamsel\"\n"));
    }
    // Only names the autostart file for now; it is opened further down, after the entry has been
    // written again.
    QFile file(LoginItem::entryPath());
    qputenv("XDG_DATA_HOME", previousData);

    ASSERT_TRUE(LoginItem::setEnabled(false));
    EXPECT_FALSE(QFile::exists(LoginItem::entryPath()));
    EXPECT_FALSE(LoginItem::isEnabled());
    EXPECT_TRUE(LoginItem::setEnabled(false));  // nothing to remove is no failure

    // An entry the desktop switched off does not count.
    ASSERT_TRUE(LoginItem::setEnabled(true, QStringLiteral("/bin/tamsel")));
    // Appending leaves the entry as setEnabled wrote it, so the added key alone makes isEnabled
    // turn false while the file still exists.
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("Hidden=true\n");
    file.close();
    EXPECT_FALSE(LoginItem::isEnabled());
}

// An entry written under the earlier name still counts, and is replaced rather than kept beside
// the new one (two entries would start the program twice at sign-in).
TEST(LoginItem, EntryUnderTheEarlierNameIsTakenOver)
{
    TempConfig config;
    const QString legacy = config.path() + QStringLiteral("/autostart/tamsel.desktop");
    const auto writeLegacy = [&] {
        // The folder may not exist yet, and opening a file for writing does not create it.
        QDir().mkpath(config.path() + QStringLiteral("/autostart"));
        QFile file(legacy);
        file.open(QIODevice::WriteOnly);
        file.write(LoginItem::entryText(QStringLiteral("/bin/tamsel")));
    };
    writeLegacy();
    EXPECT_TRUE(LoginItem::isEnabled());

    ASSERT_TRUE(LoginItem::setEnabled(true, QStringLiteral("/bin/tamsel")));
    EXPECT_FALSE(QFile::exists(legacy));
    EXPECT_TRUE(QFile::exists(LoginItem::entryPath()));

    // Now both the new entry and the earlier one exist, and a single disable has to remove both.
    writeLegacy();
    ASSERT_TRUE(LoginItem::setEnabled(false));
    EXPECT_FALSE(QFile::exists(legacy));
    EXPECT_FALSE(LoginItem::isEnabled());
}

// A path with characters the Exec key reserves must start that program, not something else.
TEST(LoginItem, QuotesTheExecutablePath)
{
    const struct
    {
        const char *path;
        // The raw strings show the exact file text. Two layers of escaping apply: quoting turns $
        // into \$, then the entry's string rules double the backslash, giving \\$. A single
        // backslash thus ends as four. A percent sign is doubled because %u is a field code, and a
        // newline becomes the two characters \n, which keeps the path on one line.
        const char *exec;
    } cases[] = {
        {"/home/a b/tamsel", R"(Exec="/home/a b/tamsel")"},
        {"/x/$HOME`id`/t", R"(Exec="/x/\\$HOME\\`id\\`/t")"},
        {"/x/\"q\"/t", R"(Exec="/x/\\"q\\"/t")"},
        {"/x/back\\slash", R"(Exec="/x/back\\\\slash")"},
        {"/x/100%u", R"(Exec="/x/100%%u")"},
        {"/x/a\nExec=/bin/evil", R"(Exec="/x/a\nExec=/bin/evil")"},
    };
    for (const auto &c : cases) {
        const QByteArray text = LoginItem::entryText(QString::fromUtf8(c.path));
        // The newlines on both sides make the match cover the whole Exec line, not a part of it.
        EXPECT_TRUE(text.contains(QByteArray("\n") + c.exec + "\n")) << c.path << "\n" << text.constData();
    }
}
