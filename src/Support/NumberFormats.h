#pragma once

#include <QLocale>
#include <QString>

#include <optional>

// Locale-aware number texts from ICU, where QLocale has no such format. Safe on any thread.
namespace NumberFormats {

// Compact notation with at most one fraction digit: "950", "1.2K", "2M" in US English.
QString compact(qint64 value, const QLocale &locale = QLocale());

// An amount of money in a currency given by its ISO 4217 code: "$3.00". With no fraction
// digits given, the currency's usual number. Nothing when ICU has no such currency code or
// the amount is not finite.
std::optional<QString> currency(double amount, const QString &code,
                                std::optional<int> fractionDigits = std::nullopt,
                                const QLocale &locale = QLocale());

// A plain decimal number with up to `maxFractionDigits` digits: "1,234.5".
QString decimal(double amount, int maxFractionDigits, const QLocale &locale = QLocale());

// A percentage with its sign always shown and exactly `fractionDigits` digits: "+1.3%", "-0.0%"
// in US English, "+1,3 %" in German. Empty for a value that is not finite.
QString signedPercent(double percent, int fractionDigits, const QLocale &locale = QLocale());

} // namespace NumberFormats
