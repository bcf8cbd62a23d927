/*
 * Checks the colour picker from the text of a colour up to the tile on the bar. ColorInfo turns
 * hex text into components and these into the formats to copy, while ColorPickerModel takes a
 * colour from the sampler, copies it and puts it at the front of the history in ColorPickerPrefs.
 * Those preferences are one shared instance, so a test that uses them creates FreshPreferences
 * first. The last test clicks through the real QML in a window, with fakes for the sampler and the
 * clipboard.
 */
#include <QLocale>
#include <QQmlError>
#include <QScopeGuard>

#include <gtest/gtest.h>

#include <cmath>

#include "Bar/BarViewFixture.h"
#include "Bar/PopoverHost.h"
#include "Widgets/ColorPicker/ColorInfo.h"
#include "Widgets/ColorPicker/ColorPickerModel.h"
#include "Widgets/ColorPicker/ColorPickerPrefs.h"
#include "fakes/FakeClipboardWriter.h"
#include "fakes/FakeColorSampler.h"
#include "harness/FreshPreferences.h"

namespace {

QString value(const ColorInfo &info, const QString &label)
{
    for (const ColorInfo::Format &f : info.formats()) {
        if (f.label == label)
            return f.value;
    }
    return {};
}

TEST(ColorInfo, HexTextsThatAreColoursAndThatAreNot)
{
    // Extra # signs are dropped at both ends, but what is left must be exactly six hex digits. The
    // text +33669 has six characters and would pass a number parser that takes a sign.
    for (const char *ok : {"#336699", "336699", "##336699#", "#33669a", "#ABCDEF"})
        EXPECT_TRUE(ColorInfo::fromHex(QString::fromLatin1(ok))) << ok;
    for (const char *bad : {"#3369", "#33669", "#3366990", "#33 699", "#3366GG", "", "#", "3#36699", "+33669"})
        EXPECT_FALSE(ColorInfo::fromHex(QString::fromLatin1(bad))) << bad;
    EXPECT_FALSE(ColorInfo::fromHex(QStringLiteral("#３３６６９９")));
    const auto c = ColorInfo::fromHex(QStringLiteral("##336699#"));
    ASSERT_TRUE(c);
    // 0x33 is 51, and 51 / 255 = 0.2; 0x66 and 0x99 give 102 / 255 and 153 / 255.
    EXPECT_DOUBLE_EQ(c->red, 0.2);
    EXPECT_DOUBLE_EQ(c->green, 0.4);
    EXPECT_DOUBLE_EQ(c->blue, 0.6);
}

TEST(ColorInfo, FormatsOfKnownColours)
{
    struct Case
    {
        const char *hex;
        const char *label;
        const char *value;
    };
    // For #336699 the largest component is 0.6 and the smallest 0.2: HSL lightness is 0.8 / 2 =
    // 40% and saturation 0.4 / 0.8 = 50%, HSB saturation is 0.4 / 0.6 = 67%, and the K of CMYK is
    // 1 - 0.6 = 40%. Black and white have no hue, and black would divide by zero in the
    // saturations, so those are expected as 0.
    const Case cases[] = {
        {"#336699", "HEX", "#336699"},
        {"#336699", "RGB", "rgb(51, 102, 153)"},
        {"#336699", "HSL", "hsl(210, 50%, 40%)"},
        {"#336699", "HSB", "hsb(210°, 67%, 60%)"},
        {"#336699", "CMYK", "cmyk(67%, 33%, 0%, 40%)"},
        {"#336699", "SwiftUI", "Color(red: 0.200, green: 0.400, blue: 0.600)"},
        {"#000000", "HSL", "hsl(0, 0%, 0%)"},
        {"#000000", "HSB", "hsb(0°, 0%, 0%)"},
        {"#000000", "CMYK", "cmyk(0%, 0%, 0%, 100%)"},
        {"#FFFFFF", "HSL", "hsl(0, 0%, 100%)"},
        {"#FFFFFF", "CMYK", "cmyk(0%, 0%, 0%, 0%)"},
        {"#FF0001", "HSL", "hsl(0, 100%, 50%)"},
        {"#FF0080", "HSL", "hsl(330, 100%, 50%)"},
        {"#FFFF00", "HSL", "hsl(60, 100%, 50%)"},
        {"#FFFF00", "CMYK", "cmyk(0%, 0%, 100%, 0%)"},
        {"#808080", "SwiftUI", "Color(red: 0.502, green: 0.502, blue: 0.502)"},
        {"ff8000", "HEX", "#FF8000"},
    };
    for (const Case &c : cases) {
        const auto info = ColorInfo::fromHex(QString::fromLatin1(c.hex));
        ASSERT_TRUE(info) << c.hex;
        EXPECT_EQ(value(*info, QString::fromLatin1(c.label)), QString::fromUtf8(c.value)) << c.hex << " " << c.label;
    }
    // The hue is 360 - 60 / 255 = 359.76. The number stays as it is, and only the text, rounded to
    // 360, wraps to 0.
    EXPECT_NEAR(ColorInfo::fromHex(QStringLiteral("#FF0001"))->hue(), 359.76, 0.01);
    EXPECT_FALSE(ColorPickerModel::wantsDarkText(QStringLiteral("#808080")));
    EXPECT_TRUE(ColorPickerModel::wantsDarkText(QStringLiteral("#FFFF00")));
}

// The code snippet is code: a point, whatever the user's locale.
TEST(ColorInfo, SnippetIgnoresTheLocale)
{
    // A default-constructed QLocale is the current default, kept so that later tests get it back.
    // German would write 0,200, and the commas would run into those between the arguments.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString snippet = value(*ColorInfo::fromHex(QStringLiteral("#336699")), QStringLiteral("SwiftUI"));
    QLocale::setDefault(before);
    EXPECT_EQ(snippet, QStringLiteral("Color(red: 0.200, green: 0.400, blue: 0.600)"));
}

TEST(ColorInfo, SampledComponentsAreHeldInRange)
{
    EXPECT_EQ(ColorInfo::hexFor(0.2, 0.4, 0.6), QStringLiteral("#336699"));
    // The first two are held to 1 and 0; the third is 255 / 510 = 0.5, which rounds up to 01.
    EXPECT_EQ(ColorInfo::hexFor(1.2, -0.1, 1.0 / 510), QStringLiteral("#FF0001"));
    // Values this large must be held in range before they become integers, since C++ leaves the
    // conversion of a double that does not fit undefined.
    EXPECT_EQ(ColorInfo::hexFor(1e300, -1e300, 0.5), QStringLiteral("#FF0080"));
    // NaN and infinity give no colour instead of being held to an end of the range.
    EXPECT_FALSE(ColorInfo::hexFor(std::nan(""), 0, 0));
    EXPECT_FALSE(ColorInfo::hexFor(0, INFINITY, 0));
}

TEST(ColorPicker, HistoryKeepsEightDistinctNewestFirst)
{
    QStringList history;
    for (int i = 0; i < 9; ++i)
        history = ColorPickerModel::withPicked(history, QStringLiteral("#00000%1").arg(i));
    EXPECT_EQ(history.size(), 8);
    EXPECT_EQ(history.first(), QStringLiteral("#000008"));
    EXPECT_FALSE(history.contains(QStringLiteral("#000000")));
    // Picking a colour that is already there moves it to the front.
    history = ColorPickerModel::withPicked(history, QStringLiteral("#000004"));
    EXPECT_EQ(history.size(), 8);
    EXPECT_EQ(history.first(), QStringLiteral("#000004"));
    EXPECT_EQ(history.count(QStringLiteral("#000004")), 1);
}

TEST(ColorPicker, APickIsStoredCopiedAndOpened)
{
    FreshPreferences prefs;
    FakeColorSampler sampler;
    FakeClipboardWriter clipboard;
    ColorPickerModel picker(ColorPickerPrefs::shared(), sampler);
    // Six stored colours against five swatches leave one out of view, and #336699 is among them so
    // that the pick below is a repeat.
    ColorPickerPrefs::shared().setPickedColors({QStringLiteral("#111111"), QStringLiteral("#336699"), QStringLiteral("#222222"),
                            QStringLiteral("#333333"), QStringLiteral("#444444"), QStringLiteral("#555555")});
    EXPECT_EQ(picker.swatches().size(), 5);

    picker.pick();
    // One pick at a time.
    picker.pick();
    EXPECT_EQ(sampler.picks, 1);
    sampler.answer(ColorSampler::Rgb{0.2, 0.4, 0.6});
    EXPECT_EQ(ColorPickerPrefs::shared().pickedColors().first(), QStringLiteral("#336699"));
    EXPECT_EQ(ColorPickerPrefs::shared().pickedColors().size(), 6);
    EXPECT_EQ(clipboard.copied, QStringList{QStringLiteral("#336699")});
    EXPECT_EQ(picker.selected(), QStringLiteral("#336699"));

    // A cancel changes nothing.
    picker.setSelected({});
    picker.pick();
    sampler.answer(std::nullopt);
    EXPECT_EQ(ColorPickerPrefs::shared().pickedColors().size(), 6);
    EXPECT_EQ(clipboard.copied.size(), 1);
    EXPECT_TRUE(picker.selected().isEmpty());

    // Deleting a shown swatch brings the sixth into view.
    picker.remove(QStringLiteral("#111111"));
    EXPECT_EQ(picker.swatches().last(), QStringLiteral("#555555"));

    // With no way to pick, the eyedropper does nothing.
    sampler.available = false;
    picker.pick();
    EXPECT_EQ(sampler.picks, 2);
}

// The tile as the bar builds it: each swatch shows its colour, a click opens the colour's panel
// and its copy buttons copy; all without a QML warning.
TEST(ColorPicker, TileShowsPickedColoursAndTheirPanels)
{
    FreshPreferences prefs;
    FakeColorSampler sampler;
    FakeClipboardWriter clipboard;
    ColorPickerPrefs::shared().setPickedColors({QStringLiteral("#336699"), QStringLiteral("#FF8000")});

    QuickFixture quick;
    QStringList warnings;
    QObject::connect(&quick.engine, &QQmlEngine::warnings, [&](const QList<QQmlError> &errors) {
        for (const QQmlError &e : errors)
            warnings.append(e.toString());
    });
    // Closes the panels on each way out, a failed ASSERT included. Declared after quick, so it
    // runs while the fixture's window still exists.
    const auto closePanels = qScopeGuard([] { PopoverHost::shared().closeAll(); });
    QQuickItem *root = quick.load("Item { ColorPickerWidget { x: 300; y: 600 } }");
    ASSERT_TRUE(root);

    QList<QQuickItem *> swatches;
    std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
        // The engine adds a suffix to the class name of a QML type, so only the start is compared.
        if (QString::fromLatin1(item->metaObject()->className()).startsWith(QLatin1String("ColorSwatch")))
            swatches.append(item);
        for (QQuickItem *child : item->childItems())
            collect(child);
    };
    collect(root);
    ASSERT_EQ(swatches.size(), 2);
    const QColor expected[] = {QColor(0x33, 0x66, 0x99), QColor(0xFF, 0x80, 0x00)};
    for (int i = 0; i < 2; ++i) {
        auto *fill = swatches[i]->childItems().value(0);
        ASSERT_TRUE(fill);
        EXPECT_EQ(fill->property("color").value<QColor>(), expected[i]) << i;
    }

    QQuickItem *swatch = swatches[0];
    const QPointF centre = swatch->mapToScene(QPointF(swatch->width() / 2, swatch->height() / 2));
    QTest::mouseClick(quick.window.get(), Qt::LeftButton, {}, centre.toPoint());
    ASSERT_TRUE(quick.waitFor([&] { return PopoverHost::shared().isOpen(swatch); }));
    QQuickWindow *panel = PopoverHost::shared().windowFor(swatch);
    ASSERT_TRUE(panel);
    quick.settle();
    QQuickItem *copyRgb = QuickFixture::find(panel->contentItem(), QStringLiteral("copy-RGB"));
    ASSERT_TRUE(copyRgb);
    const QPointF button = copyRgb->mapToScene(QPointF(copyRgb->width() / 2, copyRgb->height() / 2));
    QTest::mouseClick(panel, Qt::LeftButton, {}, button.toPoint());
    EXPECT_TRUE(quick.waitFor([&] { return clipboard.copied == QStringList{QStringLiteral("rgb(51, 102, 153)")}; }))
        << clipboard.copied.join(QLatin1Char(',')).toStdString();

    // Checked last, so that warnings from opening the panel and copying count too.
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
}

} // namespace
