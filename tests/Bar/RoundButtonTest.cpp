/*
 * Loads round buttons from QML and tests them from outside: clicks at their centres count up
 * properties on the root item, and a grabbed image of the window shows the fill and the glyph. A
 * last check asks the symbol table for a list of names used on such buttons.
 */
#include <QColor>
#include <QImage>

#include "BarViewFixture.h"
#include "Support/Symbols.h"

namespace {

// Both loops include the last column and row, as QRect's right() and bottom() lie inside the area.
// The lightness limit leaves room for pixels that smoothing has made slightly less than white.
int countWhite(const QImage &image, const QRect &area)
{
    int white = 0;
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y)
            white += image.pixelColor(x, y).lightness() > 240;
    return white;
}

} // namespace

TEST(RoundButton, ClickRunsTheActionUnlessDisabled)
{
    QuickFixture f;
    QQuickItem *root = f.load(R"(Row {
        property int played: 0
        property int reset: 0
        RoundButton { objectName: "play"; symbol: "play.fill"; fill: "blue"; help: "Start"; onAction: parent.played++ }
        RoundButton { objectName: "reset"; symbol: "arrow.counterclockwise"; fill: "gray"; enabled: false; onAction: parent.reset++ }
    })");
    ASSERT_TRUE(root);
    QQuickItem *play = f.find("play");
    QQuickItem *reset = f.find("reset");
    EXPECT_EQ(play->width(), 32);
    EXPECT_EQ(play->height(), 32);

    QTest::mouseClick(f.window.get(), Qt::LeftButton, {}, play->mapToScene({16, 16}).toPoint());
    QTest::mouseClick(f.window.get(), Qt::LeftButton, {}, reset->mapToScene({16, 16}).toPoint());
    EXPECT_EQ(root->property("played").toInt(), 1);
    EXPECT_EQ(root->property("reset").toInt(), 0);
    EXPECT_LT(reset->opacity(), play->opacity());
}

TEST(RoundButton, DrawsAWhiteGlyphOnItsFill)
{
    QuickFixture f;
    QQuickItem *root = f.load(R"(Item {
        width: 40; height: 40
        RoundButton { objectName: "join"; x: 4; y: 4; symbol: "video.fill"; fill: "#0000ff" }
    })");
    ASSERT_TRUE(root);
    // The button is 32 wide at (4, 4), so its centre is (20, 20) and its radius 16. The point (20,
    // 7) is 13 above the centre and on the fill, while (5, 5) is about 21 away and outside the
    // circle.
    const QImage image = f.window->grabWindow();
    // The circle's fill near its edge, the symbol's white in its middle, nothing in the corner.
    EXPECT_EQ(image.pixelColor(20, 7), QColor("#0000ff"));
    EXPECT_GT(countWhite(image, QRect(12, 12, 16, 16)), 10);
    EXPECT_NE(image.pixelColor(5, 5), QColor("#0000ff"));
}

// The symbols the tiles put on round buttons all have glyphs of their own.
TEST(RoundButton, SymbolsOfItsCallersHaveGlyphs)
{
    for (const char *name : {"arrow.counterclockwise", "play.fill", "pause.fill", "mic.fill", "stop.fill",
                             "video.fill", "xmark", "link", "rectangle.split.2x1", "rectangle.on.rectangle",
                             "airplayvideo", "phone.fill", "message.fill", "envelope.fill", "power"})
        EXPECT_TRUE(Symbols::has(QString::fromLatin1(name))) << name;
}
