#pragma once

#include <QColor>
#include <QString>

#include "Enums.h"

// Titles and traits of the bar and widget setting enumerations.
namespace SettingEnums {

QString title(DockPlacement placement);
bool isVertical(DockPlacement placement);       // left, right
bool isFreelyMovable(DockPlacement placement);  // free, freeform

QString title(DockStyle style);
QString title(AccentChoice accent);
QColor color(AccentChoice accent);
QString title(BarOverflow overflow);

// The exchange whose market data the crypto service reads; completes "Most traded on".
inline constexpr const char *cryptoExchangeName = "Crypto.com";

} // namespace SettingEnums
