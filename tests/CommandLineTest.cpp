/*
 * Checks how command line words become one action, a help or install flag, or an error, and how
 * actions map to the method names used between instances and back. Both tests call static
 * functions and need no running application.
 */
#include <gtest/gtest.h>

#include "CommandLine.h"

TEST(CommandLine, ParsesEachActionAndRejectsWhatMakesNoSense)
{
    const struct
    {
        QStringList arguments;
        AppAction action;
        bool error;
    } cases[] = {
        {{}, AppAction::ShowBar, false},
        {{"--toggle-bar"}, AppAction::ToggleBar, false},
        {{"--show-quick-send"}, AppAction::ShowQuickSend, false},
        {{"--show-ask"}, AppAction::ShowAsk, false},
        {{"--quit"}, AppAction::Quit, false},
        {{"--quit", "--quit"}, AppAction::Quit, false},
        // Two different actions, or an unknown word, would leave something silently undone.
        {{"--toggle-bar", "--quit"}, AppAction::ShowBar, true},
        {{"--toggle"}, AppAction::ShowBar, true},
        {{"toggle-bar"}, AppAction::ShowBar, true},
        {{"--install-desktop-entry", "--quit"}, AppAction::ShowBar, true},
    };
    for (const auto &c : cases) {
        const CommandLine line = CommandLine::parse(c.arguments);
        // Rows with an error expect ShowBar too, so "--toggle-bar --quit" must not leave ToggleBar
        // behind as a half-read result.
        EXPECT_EQ(line.action, c.action) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(!line.error.isEmpty(), c.error) << c.arguments.join(' ').toStdString();
    }
    EXPECT_TRUE(CommandLine::parse({"-h"}).help);
    EXPECT_TRUE(CommandLine::parse({"--install-desktop-entry"}).installDesktopEntry);
}

TEST(CommandLine, EveryActionHasOneBusMethodAndBack)
{
    const QStringList methods = InstanceMethods::all();
    EXPECT_EQ(methods, (QStringList{"ShowBar", "ToggleBar", "ShowQuickSend", "ShowAsk", "Quit"}));
    // Goes from name to action and back; the dereference needs action() to know each listed name.
    for (const QString &method : methods)
        EXPECT_EQ(InstanceMethods::name(*InstanceMethods::action(method)), method);
    // The lookup is case-sensitive: this differs from ToggleBar in its first letter only.
    EXPECT_FALSE(InstanceMethods::action(QStringLiteral("toggleBar")).has_value());
}
