#pragma once

#include <QByteArrayView>
#include <QStringView>

#include <optional>

// Numbers written as text by web services and other programs, read strictly: the whole text
// must be one plain decimal number ("-12.5", "0.0001", "42"); no blanks, no "+", no exponent,
// no "nan" or "inf", nothing beyond the range of a double. Locale-free.
namespace StrictNumber {

std::optional<double> parseDecimal(QStringView text);
std::optional<double> parseDecimal(QByteArrayView text);

// A whole number in the 64-bit range, optional leading "-", digits only.
std::optional<qint64> parseInteger(QStringView text);
std::optional<qint64> parseInteger(QByteArrayView text);

} // namespace StrictNumber
