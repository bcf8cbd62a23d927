/*
 * Provides the chips, the tile pages and the search field for choosing stock symbols. Chips and
 * pages are built on each read from the shared settings and the service's quotes, so no copy of
 * the symbol list is kept here. Edits go to MarketsPrefs, whose change signal comes back as
 * symbolsChanged; query text goes to StockSearch, which reports new matches. Construction also
 * asks the service to refresh.
 */
#include "Widgets/Markets/StockSymbolsModel.h"

#include <algorithm>

#include "Widgets/Markets/MarketQuote.h"
#include "Widgets/Markets/StocksService.h"
#include "Widgets/Markets/MarketsPrefs.h"

StockSymbolsModel::StockSymbolsModel(QObject *parent)
    : StockSymbolsModel(nullptr, parent)
{
}

// The search is given the address of m_service, so that reference has to be bound before m_search
// is initialised.
StockSymbolsModel::StockSymbolsModel(StocksService *service, QObject *parent)
    : QObject(parent)
    , m_service(service ? *service : StocksService::shared())
    , m_search(searchPauseMs, {}, &m_service)
{
    connect(&MarketsPrefs::shared(), &MarketsPrefs::stockSymbolsChanged, this, &StockSymbolsModel::symbolsChanged);
    // The tiles preview shows the live quotes.
    connect(&m_service, &StocksService::quotesChanged, this, &StockSymbolsModel::symbolsChanged);
    connect(&m_search, &StockSearch::matchesChanged, this, &StockSymbolsModel::matchesChanged);
    m_service.refresh();
}

int StockSymbolsModel::pageCount(int symbols)
{
    // Rounds up but never below one: 4 symbols need one page, 5 need two, and an empty list still
    // shows a page of empty slots.
    return std::max(1, (symbols + 3) / 4);
}

QString StockSymbolsModel::chipTitle(const QString &symbol)
{
    return QString(symbol).remove(QLatin1Char('^'));
}

QVariantList StockSymbolsModel::chips() const
{
    QVariantList list;
    for (const QString &symbol : MarketsPrefs::shared().stockSymbolList())
        list.append(QVariantMap{{QStringLiteral("symbol"), symbol}, {QStringLiteral("title"), chipTitle(symbol)}});
    return list;
}

bool StockSymbolsModel::canAdd() const
{
    return MarketsPrefs::shared().stockSymbolList().size() < maxSymbols;
}

QVariantList StockSymbolsModel::pages() const
{
    const QStringList symbols = MarketsPrefs::shared().stockSymbolList();
    const QList<MarketQuote> &quotes = m_service.quotes();
    QVariantList pages;
    for (int p = 0; p < pageCount(int(symbols.size())); ++p) {
        QVariantList cells;
        // Covers four positions even past the end of the list. With five symbols the second page
        // runs over indices 4 to 7, and 5, 6 and 7 stay empty maps, so each page has four slots.
        for (int i = 4 * p; i < 4 * p + 4; ++i) {
            QVariantMap slot;
            if (i < symbols.size()) {
                const QString symbol = symbols[i];
                // These values stand until a quote for the symbol turns up, so a symbol just added
                // shows at once with a dash for its price.
                slot = {{QStringLiteral("symbol"), symbol}, {QStringLiteral("title"), chipTitle(symbol)},
                        {QStringLiteral("price"), QStringLiteral("—")}, {QStringLiteral("change"), QStringLiteral(" ")},
                        {QStringLiteral("gain"), true}};
                for (const MarketQuote &quote : quotes) {
                    // Symbols must match exactly, "^" included; the title without it is for
                    // display only.
                    if (quote.symbol != symbol)
                        continue;
                    slot.insert(QStringLiteral("price"), quote.priceText());
                    slot.insert(QStringLiteral("change"), MarketRules::changeText(quote.changePercent));
                    // The && keeps an unknown change from being dereferenced; such a quote counts
                    // as no gain.
                    slot.insert(QStringLiteral("gain"), quote.changePercent && MarketRules::isGain(*quote.changePercent));
                    break;
                }
            }
            cells.append(slot);
        }
        pages.append(QVariantMap{{QStringLiteral("number"), p + 1}, {QStringLiteral("slots"), cells}});
    }
    return pages;
}

void StockSymbolsModel::remove(const QString &symbol)
{
    MarketsPrefs::shared().removeStock(symbol);
}

void StockSymbolsModel::add(const QString &symbol)
{
    MarketsPrefs::shared().addStock(symbol);
}

void StockSymbolsModel::addFromQuery()
{
    // The first match wins over the typed text, which is added only when there are no matches.
    // addStock() trims and upper-cases it and ignores an empty or already listed symbol.
    if (!m_search.matches().isEmpty())
        add(m_search.matches().first().symbol);
    else
        add(m_query);
}

void StockSymbolsModel::resetSearch()
{
    // Bypasses setQuery(), so queryChanged goes out even if the query was already empty.
    m_query.clear();
    emit queryChanged();
    m_search.setText(QString());
}

void StockSymbolsModel::setQuery(const QString &query)
{
    // An unchanged text neither signals nor restarts the search pause.
    if (query == m_query)
        return;
    // Kept as typed, blanks included; the search trims its own copy. It is set before the signal
    // so that readers get the new text.
    m_query = query;
    emit queryChanged();
    // Only a query left unchanged for the pause reaches the service; clearing empties at once.
    m_search.setText(query);
}
