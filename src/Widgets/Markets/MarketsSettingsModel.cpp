/*
 * Supplies the Markets settings page with ranking choices and key links, writes the chosen ranking
 * to the settings, and times a stocks refresh around the saving of a key. stocksKeyAccepted()
 * raises a flag; a key that already matches, the keychain's change signal or the timer then leads
 * to refreshNow(). That lowers the flag, so one request gives at most one refresh.
 */
#include "Widgets/Markets/MarketsSettingsModel.h"

#include <QFile>

#include "SettingEnums.h"
#include "Support/Keychain.h"
#include "Widgets/Markets/StocksService.h"
#include "Widgets/Markets/MarketsPrefs.h"

MarketsSettingsModel::MarketsSettingsModel(QObject *parent)
    : MarketsSettingsModel(MarketsPrefs::shared(), Keychain::shared(), [] { StocksService::shared().refresh(); },
                           parent)
{
}

MarketsSettingsModel::MarketsSettingsModel(MarketsPrefs &prefs, Keychain &keychain,
                                           std::function<void()> refreshStocks, QObject *parent)
    : QObject(parent)
    , m_prefs(prefs)
    , m_keychain(keychain)
    , m_refreshStocks(std::move(refreshStocks))
{
    m_saveWait.setSingleShot(true);
    m_saveWait.setInterval(saveWaitMs);
    connect(&m_saveWait, &QTimer::timeout, this, &MarketsSettingsModel::refreshNow);
    connect(&m_keychain, &Keychain::changed, this, &MarketsSettingsModel::keyStored);
    connect(&m_prefs, &MarketsPrefs::cryptoRankingChanged, this, &MarketsSettingsModel::cryptoRankingChanged);
}

QVariantList MarketsSettingsModel::cryptoChoices() const
{
    QVariantList choices;
    for (CryptoRanking ranking : allCases<CryptoRanking>())
        choices.append(QVariantMap{{QStringLiteral("text"), MarketsEnums::title(ranking)},
                                   {QStringLiteral("value"), int(ranking)}});
    return choices;
}

int MarketsSettingsModel::cryptoRanking() const
{
    return int(m_prefs.cryptoRanking());
}

void MarketsSettingsModel::setCryptoRanking(int ranking)
{
    // The value arrives as a plain int; comparing it with the real cases means a number that fits
    // no ranking is ignored instead of being cast and stored.
    for (CryptoRanking r : allCases<CryptoRanking>()) {
        if (int(r) == ranking && r != m_prefs.cryptoRanking())
            m_prefs.setCryptoRanking(r);
    }
}

QString MarketsSettingsModel::stocksKeyLinkText() const
{
    //: %1 is a web site's address.
    return tr("Get one at %1").arg(QLatin1String(stocksKeyDomain));
}

QString MarketsSettingsModel::stocksKeyLink() const
{
    return QStringLiteral("https://") + QLatin1String(stocksKeyDomain) + QStringLiteral("/register");
}

QUrl MarketsSettingsModel::stocksPicker()
{
    // QFile wants the resource path with its leading colon; putting "qrc" in front of the same
    // text makes the URL form, "qrc:/qt/…".
    const QString path = QStringLiteral(":/qt/qml/Tamsel/Widgets/Markets/StockSymbolsPicker.qml");
    return QFile::exists(path) ? QUrl(QStringLiteral("qrc") + path) : QUrl();
}

void MarketsSettingsModel::stocksKeyAccepted(const QString &typed)
{
    // Raised before the comparison, because refreshNow() does nothing without it.
    m_refreshWanted = true;
    const std::optional<QString> stored = m_keychain.cached(QLatin1String(stocksAccount));
    // When the key is already stored there may be no change signal left to wait for. The typed
    // text is trimmed for the comparison.
    if (stored && *stored == typed.trimmed()) {
        refreshNow();
        return;
    }
    // The field is storing the new key; refresh once it is there.
    m_saveWait.start();
}

void MarketsSettingsModel::keyStored(const QString &account)
{
    // Changes to other accounts are passed over, and so is a stocks key stored without a refresh
    // having been asked for.
    if (m_refreshWanted && account == QLatin1String(stocksAccount))
        refreshNow();
}

void MarketsSettingsModel::refreshNow()
{
    // Stops the fallback timer when the keychain signal was quicker.
    m_saveWait.stop();
    if (!m_refreshWanted)
        return;
    // Lowered before the callback runs, so a key change signalled during the refresh does not
    // start a second one.
    m_refreshWanted = false;
    if (m_refreshStocks)
        m_refreshStocks();
}
