/*
 * Checks the texts shown for single ASCII codes, then the table that filters those codes and
 * copies one of them. The search tests set the control switch and the query on a fresh table and
 * compare the codes left, in order. The copy test follows a code through the table to a fake
 * clipboard and into the footer, which describes the latest copy.
 */
#include <gtest/gtest.h>

#include "Widgets/Ascii/AsciiCharacter.h"
#include "Widgets/Ascii/AsciiTable.h"
#include "fakes/FakeClipboardWriter.h"

namespace {

QList<int> codes(const AsciiTable &table)
{
    QList<int> list;
    for (const AsciiCharacter &c : table.characters())
        list.append(c.code);
    return list;
}

TEST(AsciiCharacter, TextsOfOneCode)
{
    struct Case
    {
        int code;
        const char *glyph, *name, *hex, *octal, *html, *copy;
    };
    // Codes without a visible glyph copy as their decimal number, so 10 gives "10", while the
    // space shows as SP yet copies as a real space. Octal has no leading zero, and the quotation
    // mark has a named HTML entity where the other rows have numeric ones.
    const Case cases[] = {
        {0, "NUL", "Null", "0x00", "0", "&#0;", "0"},
        {10, "LF", "Line Feed (new line)", "0x0A", "12", "&#10;", "10"},
        {32, "SP", "Space", "0x20", "40", "&#32;", " "},
        {34, "\"", "Quotation Mark", "0x22", "42", "&quot;", "\""},
        {45, "-", "Hyphen-minus", "0x2D", "55", "&#45;", "-"},
        {65, "A", "Latin Capital Letter A", "0x41", "101", "&#65;", "A"},
        {92, "\\", "Reverse Solidus", "0x5C", "134", "&#92;", "\\"},
        {126, "~", "Tilde", "0x7E", "176", "&#126;", "~"},
        {127, "DEL", "Delete", "0x7F", "177", "&#127;", "127"},
    };
    for (const Case &c : cases) {
        const AsciiCharacter ch{c.code};
        EXPECT_EQ(ch.glyph(), QString::fromUtf8(c.glyph)) << c.code;
        EXPECT_EQ(ch.name(), QString::fromUtf8(c.name)) << c.code;
        EXPECT_EQ(ch.hex(), QString::fromUtf8(c.hex)) << c.code;
        EXPECT_EQ(ch.octal(), QString::fromUtf8(c.octal)) << c.code;
        EXPECT_EQ(ch.html(), QString::fromUtf8(c.html)) << c.code;
        EXPECT_EQ(ch.copyText(), QString::fromUtf8(c.copy)) << c.code;
    }
    // Every printable character has a name.
    for (int code = 32; code < 127; ++code)
        EXPECT_FALSE(AsciiCharacter{code}.name().isEmpty()) << code;
}

TEST(AsciiTable, Searches)
{
    struct Case
    {
        const char *query;
        bool control;
        QList<int> codes; // empty with `count` set: only the count is checked
        int count = -1;
    };
    // A query of blanks counts as none and leaves the 95 printable codes, 32 to 126; with control
    // characters shown there are 128. A code is found by hex in either case, with or without 0x,
    // or by decimal. "sp" finds 8 as well, through Backspace, but only when control characters are
    // shown.
    const Case cases[] = {
        {"tilde", false, {126}},
        {"bracket", false, {91, 93, 123, 125}},
        {"7E", false, {126}},
        {"7e", false, {126}},
        {"0x7E", false, {126}},
        {"126", false, {126}},
        {"   ", false, {}, 95},
        {"", true, {}, 128},
        {"del", false, {}},
        {"del", true, {127}},
        {"sp", false, {32}},
        {"sp", true, {8, 32}},
        {"lf", true, {10}},
        {"nul", true, {0}},
        {"zzz", true, {}},
    };
    for (const Case &c : cases) {
        AsciiTable table;
        table.setShowsControl(c.control);
        table.setQuery(QString::fromLatin1(c.query));
        // The default of -1 means that the codes are compared, so an empty list really expects no
        // result.
        if (c.count >= 0)
            EXPECT_EQ(table.characters().size(), c.count) << c.query;
        else
            EXPECT_EQ(codes(table), c.codes) << c.query;
    }
    // One letter finds its glyph, case-sensitively, and every name holding it.
    AsciiTable table;
    table.setQuery(QStringLiteral("a"));
    const QList<int> a = codes(table);
    EXPECT_TRUE(a.contains(97));
    // Found through its name, Latin Capital Letter A, not its glyph.
    EXPECT_TRUE(a.contains(65));
    EXPECT_TRUE(a.contains(64)); // Commercial At
    EXPECT_FALSE(a.contains(49)); // Digit One
}

TEST(AsciiTable, CopyPutsTheTextOnTheClipboardAndNamesItInTheFooter)
{
    // Not handed to the table, yet its copies land here, so it has to exist before the first copy.
    FakeClipboardWriter clipboard;
    AsciiTable table;
    EXPECT_EQ(table.footer(), QStringLiteral("Click a row to copy the character."));
    table.copy(10);
    table.copy(32);
    table.copy(92);
    EXPECT_EQ(clipboard.copied, (QStringList{QStringLiteral("10"), QStringLiteral(" "), QStringLiteral("\\")}));
    EXPECT_EQ(table.copied(), 92);
    // The footer escapes what the clipboard gets raw: one backslash is copied, but two are shown
    // between the quotes. The apostrophe below likewise gains a backslash.
    EXPECT_EQ(table.footer(), QStringLiteral("Copied \"\\\\\""));
    table.copy(10);
    EXPECT_EQ(table.footer(), QStringLiteral("Copied \"10\""));
    table.copy(39);
    EXPECT_EQ(table.footer(), QStringLiteral("Copied \"\\'\""));
}

} // namespace
