#include "Widgets/Markets/CryptoRanking.h"

#include <QCoreApplication>

#include "SettingEnums.h"

namespace MarketsEnums {

// The texts keep the context they were translated under.
QString title(CryptoRanking ranking)
{
    switch (ranking) {
    case CryptoRanking::mostTraded:
        //: %1 is the name of a crypto exchange.
        return QCoreApplication::translate("SettingEnums", "Most traded on %1")
            .arg(QLatin1String(SettingEnums::cryptoExchangeName));
    case CryptoRanking::marketCap:
        return QCoreApplication::translate("SettingEnums", "Market cap");
    }
    return {};
}

} // namespace MarketsEnums
