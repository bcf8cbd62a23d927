/*
 * Checks which single line of a note appears on its tile and which file on disk holds the note.
 * The first two tests need only the text and the preferences: a note goes in through NotesPrefs
 * and its line comes out through QuickNote. The last one reads the JSON files themselves, because
 * the point there is which of the two files holds the value, and NotesPrefs would give the same
 * answer for either.
 */
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include "Widgets/Notes/NotesPrefs.h"
#include "Widgets/Notes/QuickNote.h"
#include "harness/FreshPreferences.h"

namespace {

// Leading line breaks are skipped, so the result is the first line with any characters in it:
// "\r\nA\r\nB" gives "A". Spaces count as characters and are not trimmed, which is why "   " comes
// back whole, while a note made only of breaks gives an empty string.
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
    // The same QuickNote object is asked after each change with no refresh between, so it must not
    // hold on to an earlier line.
    EXPECT_EQ(note.tileLine(), QStringLiteral("Write a note"));
    NotesPrefs::shared().setQuickNote(QStringLiteral("\n\nMilk\nEggs"));
    EXPECT_EQ(note.tileLine(), QStringLiteral("Milk"));
    NotesPrefs::shared().setQuickNote(QStringLiteral("\n\n"));
    EXPECT_EQ(note.tileLine(), QStringLiteral("Write a note"));
}

QJsonObject onDisk(const UserDefaults &domain)
{
    // Values still waiting in memory have to reach the file before it is read. A file that cannot
    // be opened counts as an empty object.
    UserDefaults::flushAll();
    QFile f(domain.filePath());
    return f.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(f.readAll()).object() : QJsonObject();
}

// A note kept in the settings file by earlier versions moves, once, to the note's own file;
// typing in the note then leaves the settings file alone.
TEST(QuickNote, NoteMovesOutOfTheSettingsFile)
{
    TempConfig config;
    UserDefaults &settings = UserDefaults::standard();
    settings.set(QStringLiteral("quickNote"), QStringLiteral("Milk"));
    settings.set(QStringLiteral("city"), QStringLiteral("Rome"));
    const QJsonObject before = onDisk(settings);

    NotesPrefs prefs(settings);
    EXPECT_EQ(prefs.quickNote(), QStringLiteral("Milk"));
    EXPECT_FALSE(onDisk(settings).contains(QStringLiteral("quickNote")));
    EXPECT_EQ(onDisk(NotesPrefs::noteFile()).value(QStringLiteral("quickNote")), QStringLiteral("Milk"));

    // Taken after the move, so that the comparison below shows only what setQuickNote() does to
    // the settings file.
    const QByteArray settingsFile = QJsonDocument(onDisk(settings)).toJson();
    prefs.setQuickNote(QStringLiteral("Milk\nEggs"));
    EXPECT_EQ(QJsonDocument(onDisk(settings)).toJson(), settingsFile);
    EXPECT_EQ(onDisk(NotesPrefs::noteFile()).value(QStringLiteral("quickNote")), QStringLiteral("Milk\nEggs"));

    // A second start finds nothing left to move and keeps the note.
    UserDefaults::resetAll();
    // The edited text is expected: moving "Milk" a second time would overwrite the newer note.
    NotesPrefs again(settings);
    EXPECT_EQ(again.quickNote(), QStringLiteral("Milk\nEggs"));
}

} // namespace
