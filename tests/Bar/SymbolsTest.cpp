/*
 * Checks the symbol table from three sides. The first test goes from the widget kinds and
 * categories to the table, the second from the table to the glyphs of the installed font, and the
 * third asks for names the table does not hold.
 */
#include <QRawFont>

#include <gtest/gtest.h>

#include "Enums.h"
#include "Support/Symbols.h"
#include "WidgetKind.h"

TEST(Symbols, EveryCatalogueAndBarSymbolHasItsOwnGlyph)
{
    // Listed by hand, because the loops below add only the symbols that a kind or a category
    // returns.
    QStringList needed{QStringLiteral("xmark.circle.fill"), QStringLiteral("line.3.horizontal")};
    for (WidgetKind kind : allCases<WidgetKind>())
        needed.append(WidgetKinds::symbol(kind));
    for (WidgetCategory category : allCases<WidgetCategory>())
        needed.append(WidgetKinds::symbol(category));
    for (const QString &name : needed)
        EXPECT_TRUE(Symbols::has(name)) << name.toStdString();
}

TEST(Symbols, EveryTableEntryIsAGlyphOfTheFont)
{
    ASSERT_FALSE(Symbols::fontFamily().isEmpty()) << "icon font not installed";
    const QRawFont font(Symbols::fontPath(), 16);
    ASSERT_TRUE(font.isValid());
    // Dereferencing the result needs names() to list only names that codepoint() knows.
    for (const QString &name : Symbols::names())
        EXPECT_TRUE(font.supportsCharacter(*Symbols::codepoint(name))) << name.toStdString();
    EXPECT_TRUE(font.supportsCharacter(Symbols::fallbackCodepoint));
}

TEST(Symbols, UnknownNamesFallBack)
{
    // A variant of a known symbol uses its base; anything else gets the visible stand-in.
    EXPECT_EQ(Symbols::resolve(QStringLiteral("cloud.sun.fill.badge")), *Symbols::codepoint(QStringLiteral("cloud.sun")));
    EXPECT_EQ(Symbols::resolve(QStringLiteral("no.such.symbol")), Symbols::fallbackCodepoint);
    EXPECT_EQ(Symbols::resolve(QString()), Symbols::fallbackCodepoint);
    EXPECT_EQ(Symbols::resolve(QStringLiteral(".")), Symbols::fallbackCodepoint);
    // One code unit, so the glyph is not a surrogate pair.
    EXPECT_EQ(Symbols::glyph(QStringLiteral("clock")).size(), 1);
}
