#include <QAction>
#include <QCoreApplication>
#include <QMenu>

#include <gtest/gtest.h>

#include "Preferences.h"
#include "TrayMenu.h"
#include "harness/TempConfig.h"

namespace {

QStringList titles(const QMenu *menu)
{
    QStringList result;
    for (const QAction *a : menu->actions())
        result << (a->isSeparator() ? QStringLiteral("---") : a->text());
    return result;
}

QAction *item(const QMenu *menu, const QString &title)
{
    for (QAction *a : menu->actions())
        if (a->text() == title)
            return a;
    return nullptr;
}

} // namespace

TEST(TrayMenu, ItemsKeysAndActions)
{
    TempConfig config;
    QStringList calls;
    TrayMenu::Actions actions;
    actions.toggleBar = [&] { calls << QStringLiteral("toggle"); };
    actions.showGallery = [&] { calls << QStringLiteral("gallery"); };
    actions.showSettings = [&] { calls << QStringLiteral("settings"); };
    actions.showProfileSettings = [&] { calls << QStringLiteral("profiles"); };
    actions.checkForUpdates = [&] { calls << QStringLiteral("updates"); };
    actions.quit = [&] { calls << QStringLiteral("quit"); };
    TrayMenu tray(Preferences::shared(), actions);
    const QMenu *menu = tray.menu();

    EXPECT_EQ(titles(menu), (QStringList{"Show / Hide Tamsel", "Profile", "Add Widgets…",
                                         "Settings…", "Check for Updates…", "---",
                                         "Quit Tamsel"}));
    // Command is Super (Meta), option is Alt.
    EXPECT_EQ(item(menu, "Show / Hide Tamsel")->shortcut(),
              QKeySequence(Qt::META | Qt::ALT | Qt::Key_L));
    EXPECT_EQ(item(menu, "Settings…")->shortcut(), QKeySequence(Qt::META | Qt::Key_Comma));
    EXPECT_EQ(item(menu, "Quit Tamsel")->shortcut(), QKeySequence(Qt::META | Qt::Key_Q));
    EXPECT_TRUE(item(menu, "Add Widgets…")->shortcut().isEmpty());
    EXPECT_EQ(item(menu, "Profile")->menu(), tray.profileMenu());

    for (const char *title : {"Show / Hide Tamsel", "Add Widgets…", "Settings…",
                              "Check for Updates…", "Quit Tamsel"})
        item(menu, title)->trigger();
    item(tray.profileMenu(), "Manage Profiles…")->trigger();
    EXPECT_EQ(calls, (QStringList{"toggle", "gallery", "settings", "updates", "quit",
                                  "profiles"}));
}

TEST(TrayMenu, ProfileSubmenuFollowsTheProfiles)
{
    TempConfig config;
    Preferences &prefs = Preferences::shared();
    TrayMenu tray(prefs);
    const QMenu *profiles = tray.profileMenu();

    auto checked = [&] {
        QStringList names;
        for (const QAction *a : profiles->actions())
            if (a->isChecked())
                names << a->text();
        return names;
    };

    // The first launch makes one profile, "Default", which is active.
    ASSERT_EQ(prefs.profiles().size(), 1);
    EXPECT_EQ(titles(profiles), (QStringList{"Default", "---", "New Profile from Current Layout",
                                             "Manage Profiles…"}));
    EXPECT_EQ(checked(), QStringList{"Default"});

    item(profiles, "New Profile from Current Layout")->trigger();
    QCoreApplication::processEvents();
    ASSERT_EQ(prefs.profiles().size(), 2);
    const LayoutProfile second = prefs.profiles().at(1);
    EXPECT_EQ(profiles->actions().size(), 5);
    EXPECT_EQ(profiles->actions().at(1)->text(), second.name);
    EXPECT_EQ(titles(profiles).mid(2), (QStringList{"---", "New Profile from Current Layout",
                                                    "Manage Profiles…"}));
    EXPECT_EQ(checked().size(), 1);

    // Choosing another profile makes it the active one, and the mark follows.
    const LayoutProfile first = prefs.profiles().at(0);
    const QUuid active = prefs.activeProfileID();
    const QUuid other = active == first.id ? second.id : first.id;
    const QString otherName = active == first.id ? second.name : first.name;
    item(profiles, otherName)->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(prefs.activeProfileID(), other);
    EXPECT_EQ(checked(), QStringList{otherName});

    // The active one again: nothing changes and it keeps its mark.
    item(profiles, otherName)->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(prefs.activeProfileID(), other);
    EXPECT_EQ(checked(), QStringList{otherName});
}
