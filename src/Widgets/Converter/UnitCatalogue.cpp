/*
 * Holds the units of each category and converts between two of them by way of the category's base
 * unit, the one with factor 1 and offset 0. convertedUnits() checks the positions, converts, and
 * formats the result for the locale.
 */
#include "Widgets/Converter/UnitCatalogue.h"

#include <QCoreApplication>

#include <unicode/numberformatter.h>

#include "Support/DateFormats.h"

namespace UnitCatalogue {

// ConverterModel stores a category as a position in this list, so the order decides what an index
// means; the first entry is its starting category.
QList<Category> categories()
{
    return {Category::length, Category::weight, Category::temperature, Category::volume, Category::speed};
}

QString title(Category category)
{
    switch (category) {
    case Category::length: return QCoreApplication::translate("UnitCatalogue", "Length");
    case Category::weight: return QCoreApplication::translate("UnitCatalogue", "Weight");
    case Category::temperature: return QCoreApplication::translate("UnitCatalogue", "Temperature");
    case Category::volume: return QCoreApplication::translate("UnitCatalogue", "Volume");
    case Category::speed: return QCoreApplication::translate("UnitCatalogue", "Speed");
    }
    return {};
}

// Units are also chosen by position, and the first two of each list are the pair shown after a
// change of category. The lists are static, so the returned reference stays valid.
const QList<Unit> &units(Category category)
{
    static const QList<Unit> length = {
        {"m", 1},          {"km", 1000},     {"cm", 0.01},     {"mm", 0.001},
        {"mi", 1609.344},  {"yd", 0.9144},   {"ft", 0.3048},   {"in", 0.0254},
    };
    static const QList<Unit> weight = {
        {"kg", 1}, {"g", 0.001}, {"lb", 0.45359237}, {"oz", 0.45359237 / 16}, {"st", 0.45359237 * 14},
    };
    // The base is kelvin, and an offset is added after scaling. For 32 °F that is 17.7778 +
    // 255.3722 = 273.15 K, which converts back to 0 °C.
    static const QList<Unit> temperature = {
        {"°C", 1, 273.15}, {"°F", 5.0 / 9.0, 273.15 - 32 * 5.0 / 9.0}, {"K", 1},
    };
    static const QList<Unit> volume = {
        {"L", 1}, {"mL", 0.001}, {"gal", 3.785411784}, {"cup", 0.24}, {"fl oz", 3.785411784 / 128},
    };
    static const QList<Unit> speed = {
        {"km/h", 1 / 3.6}, {"mph", 0.44704}, {"m/s", 1}, {"kn", 1852.0 / 3600},
    };
    switch (category) {
    case Category::length: return length;
    case Category::weight: return weight;
    case Category::temperature: return temperature;
    case Category::volume: return volume;
    case Category::speed: return speed;
    }
    return length;
}

double convert(double value, const Unit &from, const Unit &to)
{
    // Into the base unit here, and out of it below by the reverse steps in reverse order. 5 km is
    // 5000 m, and divided by 1609.344 that gives about 3.10686 mi.
    const double base = value * from.factor + from.offset;
    return (base - to.offset) / to.factor;
}

QString formatSignificant(double value, const QLocale &locale)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::number::LocalizedNumberFormatter formatter =
        icu::number::NumberFormatter::withLocale(DateFormats::icuLocale(locale))
            .precision(icu::number::Precision::minMaxSignificantDigits(1, 6));
    const icu::UnicodeString text = formatter.formatDouble(value, status).toString(status);
    // ICU carries an error along in `status`, so one check covers formatting and conversion to
    // text; Qt's own six-digit format steps in on failure.
    if (U_FAILURE(status))
        return locale.toString(value, 'g', 6);
    return DateFormats::fromIcu(text);
}

QString convertedUnits(Category category, double amount, int fromUnit, int toUnit, const QLocale &locale)
{
    const QList<Unit> &list = units(category);
    // This check comes before both list accesses, which need a valid index; a negative or too
    // large position gives an empty text.
    if (fromUnit < 0 || toUnit < 0 || fromUnit >= list.size() || toUnit >= list.size())
        return {};
    const double value = convert(amount, list[fromUnit], list[toUnit]);
    return formatSignificant(value, locale) + QLatin1Char(' ') + QString::fromUtf8(list[toUnit].symbol);
}

} // namespace UnitCatalogue
