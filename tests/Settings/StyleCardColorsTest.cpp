/*
 * Compares each dock style's card colours with a table, once through the typed calls and once
 * through the ones taking an int. A preview is solid, material or gradient, and its kind decides
 * which of its colours mean something.
 */
#include <gtest/gtest.h>

#include "Settings/StyleCardColors.h"

using Kind = StyleCardColors::Preview::Kind;

TEST(StyleCard, PreviewAndTileColours)
{
    const struct
    {
        DockStyle style;
        Kind kind;
        QColor preview, tile;
    } cases[] = {
        {DockStyle::dark, Kind::solid, QColor::fromRgbF(0.1f, 0.1f, 0.1f), QColor::fromRgbF(1, 1, 1, 0.2f)},
        {DockStyle::glass, Kind::material, {}, QColor::fromRgbF(1, 1, 1, 0.2f)},
        {DockStyle::light, Kind::solid, QColor::fromRgbF(0.96f, 0.96f, 0.96f), QColor::fromRgbF(0, 0, 0, 0.12f)},
        {DockStyle::liquidGlass, Kind::gradient, QColor(Qt::transparent), QColor::fromRgbF(1, 1, 1, 0.2f)},
    };
    for (const auto &c : cases) {
        const auto p = StyleCardColors::preview(c.style);
        EXPECT_EQ(p.kind, c.kind) << rawValue(c.style).toStdString();
        // The table's colour for a material is an invalid QColor, so only its translucency is
        // checked.
        if (c.kind != Kind::material)
            EXPECT_EQ(p.color, c.preview) << rawValue(c.style).toStdString();
        else
            EXPECT_LT(p.color.alphaF(), 1.0); // see-through
        EXPECT_EQ(StyleCardColors::tile(c.style), c.tile) << rawValue(c.style).toStdString();
        // The int form must agree with the typed one for the same style.
        EXPECT_EQ(StyleCardColors::tileColor(int(c.style)), c.tile);
    }
    // The light card: dark tiles on a near-white bar.
    EXPECT_GT(StyleCardColors::previewColor(int(DockStyle::light)).lightnessF(), 0.9);
    // black() is the CMYK black part and ignores alpha, so black at 0.12 opacity still reads 255.
    EXPECT_EQ(StyleCardColors::tile(DockStyle::light).black(), 255);

    const auto liquid = StyleCardColors::preview(DockStyle::liquidGlass);
    EXPECT_EQ(liquid.from, QColor::fromRgbF(1, 1, 1, 0.5f));
    EXPECT_EQ(liquid.to, QColor::fromRgbF(0, 1, 1, 0.25f));
    EXPECT_TRUE(StyleCardColors::previewIsGradient(int(DockStyle::liquidGlass)));
    EXPECT_FALSE(StyleCardColors::previewIsGradient(int(DockStyle::glass)));
    // A style without a gradient answers with transparent.
    EXPECT_EQ(StyleCardColors::gradientFrom(int(DockStyle::dark)), QColor(Qt::transparent));
}
