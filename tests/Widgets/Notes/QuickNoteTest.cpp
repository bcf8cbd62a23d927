#include <gtest/gtest.h>

#include "Widgets/Notes/NotesPrefs.h"
#include "Widgets/Notes/QuickNote.h"
#include "harness/FreshPreferences.h"

namespace {

TEST(QuickNote, FirstLineSplitsAtEveryLineBreak)
{
    struct Case
    {
        QString note;
        QString first;
    };
    const Case cases[] = {
        {QStringLiteral("\n\nMilk\nEggs"), QStringLiteral("Milk")},
        {QStringLiteral("   "), QStringLiteral("   ")},
        {QStringLiteral("  padded  \nnext"), QStringLiteral("  padded  ")},
        {QStringLiteral("\r\nA\r\nB"), QStringLiteral("A")},
        {QStringLiteral("\x0b\x0c\rA"), QStringLiteral("A")},
        {QStringLiteral("\u0085\u2028\u2029A\u2028B"), QStringLiteral("A")},
        {QStringLiteral("one line"), QStringLiteral("one line")},
        {QStringLiteral("\n\r\n\u2029"), QString()},
        {QString(), QString()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(QuickNote::firstLine(c.note), c.first) << c.note.toStdString();
}

TEST(QuickNote, TileLineFollowsTheStoredNote)
{
    FreshPreferences prefs;
    QuickNote note(NotesPrefs::shared());
    EXPECT_EQ(note.tileLine(), QStringLiteral("Write a note"));
    NotesPrefs::shared().setQuickNote(QStringLiteral("\n\nMilk\nEggs"));
    EXPECT_EQ(note.tileLine(), QStringLiteral("Milk"));
    NotesPrefs::shared().setQuickNote(QStringLiteral("\n\n"));
    EXPECT_EQ(note.tileLine(), QStringLiteral("Write a note"));
}

} // namespace
