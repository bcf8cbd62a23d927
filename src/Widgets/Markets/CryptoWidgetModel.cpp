/*
 * Holds whether the crypto tile's list is open, and words its title and source line from the
 * ranking in the settings. Both texts are computed on each read, so a change of ranking only has
 * to be passed on as a signal for bindings to read them again. Opening and closing go through one
 * setter, and fetching is left to the service.
 */
#include "Widgets/Markets/CryptoWidgetModel.h"

#include "SettingEnums.h"
#include "Widgets/Markets/CryptoService.h"
#include "Widgets/Markets/MarketsPrefs.h"

CryptoWidgetModel::CryptoWidgetModel(QObject *parent)
    : CryptoWidgetModel(nullptr, nullptr, parent)
{
}

CryptoWidgetModel::CryptoWidgetModel(MarketsPrefs *prefs, CryptoService *service, QObject *parent)
    : QObject(parent)
    , m_prefs(prefs ? *prefs : MarketsPrefs::shared())
    , m_service(service ? *service : CryptoService::shared())
{
    connect(&m_prefs, &MarketsPrefs::cryptoRankingChanged, this, &CryptoWidgetModel::rankingChanged);
}

QString CryptoWidgetModel::listTitle() const
{
    //: %1 is the ranking's name, such as “Market cap”.
    return tr("Crypto Top 5 · %1").arg(MarketsEnums::title(m_prefs.cryptoRanking()));
}

QString CryptoWidgetModel::sourceLine() const
{
    if (m_prefs.cryptoRanking() == CryptoRanking::marketCap)
        return tr("Powered by CoinGecko · USD");
    //: %1 is the name of a crypto exchange.
    return tr("Market data: %1 Exchange · USD").arg(QLatin1String(SettingEnums::cryptoExchangeName));
}

void CryptoWidgetModel::toggle()
{
    setShowingList(!m_showingList);
}

void CryptoWidgetModel::dismissed()
{
    setShowingList(false);
}

void CryptoWidgetModel::appeared()
{
    m_service.refresh();
}

void CryptoWidgetModel::setShowingList(bool showing)
{
    // dismissed() may come while the list is already closed; no signal goes out then.
    if (showing == m_showingList)
        return;
    m_showingList = showing;
    emit showingListChanged();
}
