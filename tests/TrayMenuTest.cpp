/*
 * Checks the tray menu's entries, shortcuts and actions, and that its profile submenu keeps up
 * with the preferences. The helpers find entries by their visible title and run their actions
 * directly, with no menu on screen. Running a profile entry changes the shared Preferences, after
 * which the tests let pending events run and read the submenu afresh from the tray.
 */
#include <QCoreApplication>

#include <gtest/gtest.h>

#include "Preferences.h"
#include "TrayMenu.h"
#include "harness/TempConfig.h"

namespace {

// Separators are written as "---", so one list comparison covers both the order of the entries and
// the grouping.
QStringList titles(const QList<MenuItem> &items)
{
    QStringList result;
    for (const MenuItem &item : items)
        result << (item.kind == MenuItem::Kind::Separator ? QStringLiteral("---") : item.text);
    return result;
}

// Searches only the given level and returns the first match, as a reference into the list that was
// passed in. Submenu entries need their own list, as from profiles().
const MenuItem &item(const QList<MenuItem> &items, const QString &title)
{
    for (const MenuItem &i : items)
        if (i.text == title)
            return i;
    // Static because it is returned by reference. Its action is empty, so after an unknown title
    // run() stops at its check instead of calling nothing.
    static const MenuItem none;
    ADD_FAILURE() << "no item " << title.toStdString();
    return none;
}

void run(const QList<MenuItem> &items, const QString &title)
{
    // A copy, as the menu's host runs it: the action may rebuild the items.
    const std::function<void()> action = item(items, title).action;
    // This leaves only run(); the calling test carries on with its next line.
    ASSERT_TRUE(action) << title.toStdString();
    action();
}

// The reference points into the tray's current items, so ask again after a change instead of
// keeping it.
const QList<MenuItem> &profiles(const TrayMenu &tray)
{
    return item(tray.items(), QStringLiteral("Profile")).children;
}

} // namespace

TEST(TrayMenu, ItemsKeysAndActions)
{
    // Declared first, so it is in place before the preferences are used and is destroyed after the
    // tray.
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
    const QList<MenuItem> &menu = tray.items();

    EXPECT_EQ(titles(menu), (QStringList{"Show / Hide Tamsel", "Profile", "Add Widgets…",
                                         "Settings…", "Check for Updates…", "---",
                                         "Quit Tamsel"}));
    // Command is Super (Meta), option is Alt.
    EXPECT_EQ(item(menu, "Show / Hide Tamsel").shortcut,
              QKeySequence(Qt::META | Qt::ALT | Qt::Key_L));
    EXPECT_EQ(item(menu, "Settings…").shortcut, QKeySequence(Qt::META | Qt::Key_Comma));
    EXPECT_EQ(item(menu, "Quit Tamsel").shortcut, QKeySequence(Qt::META | Qt::Key_Q));
    EXPECT_TRUE(item(menu, "Add Widgets…").shortcut.isEmpty());
    EXPECT_EQ(item(menu, "Profile").kind, MenuItem::Kind::Submenu);

    // These actions only add to calls and leave the items alone, so menu can be used for the whole
    // loop.
    for (const char *title : {"Show / Hide Tamsel", "Add Widgets…", "Settings…",
                              "Check for Updates…", "Quit Tamsel"})
        run(menu, title);
    run(profiles(tray), "Manage Profiles…");
    EXPECT_EQ(calls, (QStringList{"toggle", "gallery", "settings", "updates", "quit",
                                  "profiles"}));
}

TEST(TrayMenu, ProfileSubmenuFollowsTheProfiles)
{
    TempConfig config;
    Preferences &prefs = Preferences::shared();
    TrayMenu tray(prefs);
    QSignalSpy changed(&tray, &TrayMenu::changed);

    // The profiles are radio items; the active one is on.
    auto checked = [&] {
        QStringList names;
        const QList<MenuItem> &list = profiles(tray);
        // Profile entries come first in the submenu, in the order of prefs.profiles(), so counting
        // up to the number of profiles stops before the separator and the commands.
        for (qsizetype i = 0; i < prefs.profiles().size() && i < list.size(); ++i) {
            EXPECT_EQ(list[i].toggle, MenuItem::Toggle::Radio) << list[i].text.toStdString();
            if (list[i].checked)
                names << list[i].text;
        }
        return names;
    };

    // The first launch makes one profile, "Default", which is active.
    ASSERT_EQ(prefs.profiles().size(), 1);
    EXPECT_EQ(titles(profiles(tray)), (QStringList{"Default", "---", "New Profile from Current Layout",
                                                   "Manage Profiles…"}));
    EXPECT_EQ(checked(), QStringList{"Default"});

    run(profiles(tray), "New Profile from Current Layout");
    // Lets queued updates run before the submenu is read again.
    QCoreApplication::processEvents();
    ASSERT_EQ(prefs.profiles().size(), 2);
    EXPECT_FALSE(changed.isEmpty());
    // A copy, because the list of profiles may change while its id and name are still needed.
    const LayoutProfile second = prefs.profiles().at(1);
    // Two profiles, the separator and the two commands.
    EXPECT_EQ(profiles(tray).size(), 5);
    EXPECT_EQ(profiles(tray).at(1).text, second.name);
    EXPECT_EQ(titles(profiles(tray)).mid(2), (QStringList{"---", "New Profile from Current Layout",
                                                          "Manage Profiles…"}));
    EXPECT_EQ(checked().size(), 1);

    // Choosing another profile makes it the active one, and the mark follows.
    const LayoutProfile first = prefs.profiles().at(0);
    const QUuid active = prefs.activeProfileID();
    // Takes whichever profile is not active, so the test does not depend on whether creating a
    // profile also switches to it.
    const QUuid other = active == first.id ? second.id : first.id;
    const QString otherName = active == first.id ? second.name : first.name;
    run(profiles(tray), otherName);
    QCoreApplication::processEvents();
    EXPECT_EQ(prefs.activeProfileID(), other);
    EXPECT_EQ(checked(), QStringList{otherName});

    // The active one again: nothing changes and it keeps its mark.
    run(profiles(tray), otherName);
    QCoreApplication::processEvents();
    EXPECT_EQ(prefs.activeProfileID(), other);
    EXPECT_EQ(checked(), QStringList{otherName});
}
