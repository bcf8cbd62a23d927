#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "Enums.h" // rawValue(), fromRawValue(), allCases()

// The order of the crypto list. The case names are the values the settings files hold.
namespace MarketsEnums {
Q_NAMESPACE
QML_NAMED_ELEMENT(MarketsEnums)

enum class CryptoRanking { mostTraded, marketCap };
Q_ENUM_NS(CryptoRanking)

// Its title in the settings and on the tile ("Market cap").
QString title(CryptoRanking ranking);

} // namespace MarketsEnums

using MarketsEnums::CryptoRanking;
