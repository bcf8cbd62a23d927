#include <QFile>

#include <gtest/gtest.h>

#include "Platform/LoginItem.h"
#include "harness/TempConfig.h"

TEST(LoginItem, WritesAndRemovesTheAutostartEntry)
{
    TempConfig config;
    EXPECT_EQ(LoginItem::entryPath(), config.path() + QStringLiteral("/autostart/tamsel.desktop"));
    EXPECT_FALSE(LoginItem::isEnabled());

    ASSERT_TRUE(LoginItem::setEnabled(true, QStringLiteral("/opt/tamsel/bin/tamsel")));
    EXPECT_TRUE(LoginItem::isEnabled());
    QFile file(LoginItem::entryPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.startsWith("[Desktop Entry]\n"));
    EXPECT_TRUE(text.contains("\nExec=\"/opt/tamsel/bin/tamsel\"\n"));
    file.close();

    ASSERT_TRUE(LoginItem::setEnabled(false));
    EXPECT_FALSE(QFile::exists(LoginItem::entryPath()));
    EXPECT_FALSE(LoginItem::isEnabled());
    EXPECT_TRUE(LoginItem::setEnabled(false));  // nothing to remove is no failure

    // An entry the desktop switched off does not count.
    ASSERT_TRUE(LoginItem::setEnabled(true, QStringLiteral("/bin/tamsel")));
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("Hidden=true\n");
    file.close();
    EXPECT_FALSE(LoginItem::isEnabled());
}

// A path with characters the Exec key reserves must start that program, not something else.
TEST(LoginItem, QuotesTheExecutablePath)
{
    const struct
    {
        const char *path;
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
        EXPECT_TRUE(text.contains(QByteArray("\n") + c.exec + "\n")) << c.path << "\n" << text.constData();
    }
}
