#pragma once

#include <QList>
#include <QLocale>
#include <QString>

// The converter's units, each a linear map to its family's base unit (metre, kilogram, kelvin,
// litre, metre per second): base = value × factor + offset. The international yard and pound,
// the US gallon and fluid ounce, a 240 mL cup and the international knot.
namespace UnitCatalogue {

enum class Category { length, weight, temperature, volume, speed };

struct Unit
{
    const char *symbol;
    double factor;
    double offset = 0;
};

QList<Category> categories();
QString title(Category category);
const QList<Unit> &units(Category category);

double convert(double value, const Unit &from, const Unit &to);

// 1 to 6 significant digits in the locale's number format, never scientific: "1,609,340".
QString formatSignificant(double value, const QLocale &locale);

// The units mode's result line, "212 °F"; empty when an index is out of range.
QString convertedUnits(Category category, double amount, int fromUnit, int toUnit, const QLocale &locale);

} // namespace UnitCatalogue
