#include "Settings/AboutSettingsModel.h"

#include <QCoreApplication>

#include "SettingEnums.h"

#ifndef TAMSEL_VERSION
#define TAMSEL_VERSION ""
#endif

QString AboutSettingsModel::versionFrom(const char *builtVersion)
{
    const QString text = QString::fromUtf8(builtVersion ? builtVersion : "").trimmed();
    return text.isEmpty() ? QStringLiteral("—") : text;
}

QString AboutSettingsModel::version()
{
    return versionFrom(TAMSEL_VERSION);
}

QVariantList AboutSettingsModel::helpLinks()
{
    const QString site = QStringLiteral("https://") + QLatin1String(webDomain);
    auto link = [](const QString &label, const QString &url) {
        return QVariantMap{{QStringLiteral("label"), label}, {QStringLiteral("url"), url}};
    };
    return {
        link(QLatin1String(webDomain), site),
        link(QLatin1String(supportAddress), QStringLiteral("mailto:") + QLatin1String(supportAddress)),
        link(tr("Privacy Policy"), site + QStringLiteral("/privacy.html")),
        link(tr("License Agreement"), site + QStringLiteral("/terms.html")),
    };
}

QString AboutSettingsModel::dataSources()
{
    //: %1 is the name of a crypto exchange.
    return tr("Weather: MET Norway (CC BY 4.0) · Stocks: Finnhub · Crypto: %1 Exchange and CoinGecko · Exchange rates: "
              "Frankfurter (European Central Bank) · Translation: Apertium, on this computer.")
        .arg(QLatin1String(SettingEnums::cryptoExchangeName));
}
