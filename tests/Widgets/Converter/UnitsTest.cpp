/*
 * Checks unit conversion together with the text it produces, running one table of cases through an
 * American and a German locale. The number must be the same in both, with only the separators
 * changing, and a unit position outside the category's list must give an empty text.
 */
#include <gtest/gtest.h>

#include "Widgets/Converter/UnitCatalogue.h"

namespace {

using UnitCatalogue::Category;

TEST(Units, ConversionsAndTheirTexts)
{
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    const QLocale de(QLocale::German, QLocale::Germany);
    // The two positions index the unit list of the category, so reordering a list changes what
    // these cases mean.
    struct Case
    {
        Category category;
        double amount;
        int from, to;
        const char *english;
        const char *german;
    };
    // Temperatures need an offset as well as a factor: 100 °C is 100 × 9 / 5 + 32 = 212 °F.
    // Rounding comes before grouping: a mile is 1,609,344 mm, which six digits turn into
    // 1,609,340.
    const Case cases[] = {
        {Category::temperature, 100, 0, 1, "212 °F", "212 °F"},
        {Category::temperature, 0, 2, 0, "-273.15 °C", "-273,15 °C"},
        {Category::temperature, -40, 1, 0, "-40 °C", "-40 °C"},
        {Category::length, 1, 1, 0, "1,000 m", "1.000 m"},
        {Category::length, 1, 4, 1, "1.60934 km", "1,60934 km"},
        // Six significant digits at most, never scientific.
        {Category::length, 1, 4, 3, "1,609,340 mm", "1.609.340 mm"},
        {Category::length, 1e9, 1, 3, "1,000,000,000,000,000 mm", "1.000.000.000.000.000 mm"},
        {Category::length, 12, 7, 6, "1 ft", "1 ft"},
        {Category::weight, 1, 4, 0, "6.35029 kg", "6,35029 kg"},
        {Category::weight, 1, 2, 3, "16 oz", "16 oz"},
        {Category::volume, 1, 2, 4, "128 fl oz", "128 fl oz"},
        {Category::volume, 1, 3, 1, "240 mL", "240 mL"},
        {Category::speed, 1, 3, 0, "1.852 km/h", "1,852 km/h"},
        {Category::speed, 36, 0, 2, "10 m/s", "10 m/s"},
        {Category::speed, 0, 1, 1, "0 mph", "0 mph"},
        {Category::length, 2.5, 0, 0, "2.5 m", "2,5 m"},
        {Category::length, 1, 0, 9, "", ""},
        {Category::length, 1, -1, 0, "", ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(UnitCatalogue::convertedUnits(c.category, c.amount, c.from, c.to, en), QString::fromUtf8(c.english))
            << c.english;
        EXPECT_EQ(UnitCatalogue::convertedUnits(c.category, c.amount, c.from, c.to, de), QString::fromUtf8(c.german))
            << c.german;
    }
}

} // namespace
