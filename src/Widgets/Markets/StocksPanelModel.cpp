/*
 * Joins the stored watch list, the quotes service and a symbol search into what a QML panel shows.
 * A change of the list, the quotes or the status ends in rowsChanged, and rows() is then built
 * afresh from store and service, so neither is copied here. Typed text goes through setQuery into
 * the search; submitting or choosing a match adds a symbol to the store and empties the query and
 * the search.
 */
#include "Widgets/Markets/StocksPanelModel.h"

#include "Widgets/Markets/StocksService.h"
#include "Widgets/Markets/MarketsPrefs.h"

StocksPanelModel::StocksPanelModel(QObject *parent)
    : StocksPanelModel(nullptr, nullptr, searchPauseMs, parent)
{
}

StocksPanelModel::StocksPanelModel(MarketsPrefs *prefs, StocksService *service, int pauseMs, QObject *parent)
    : QObject(parent)
    , m_prefs(prefs ? *prefs : MarketsPrefs::shared())
    , m_service(service ? *service : StocksService::shared())
    , m_search(
          pauseMs,
          // Asked when the answer comes, so a symbol added meanwhile is not offered.
          [this](const StockMatch &match) { return !m_prefs.stockSymbolList().contains(match.symbol); },
          &m_service)
{
    // Three sources share one signal because rows() reads all three: the list gives the rows, the
    // service their quotes, the status their notes.
    connect(&m_prefs, &MarketsPrefs::stockSymbolsChanged, this, &StocksPanelModel::rowsChanged);
    connect(&m_service, &StocksService::quotesChanged, this, &StocksPanelModel::rowsChanged);
    connect(&m_service, &StocksService::statusChanged, this, &StocksPanelModel::rowsChanged);
    connect(&m_search, &StockSearch::matchesChanged, this, &StocksPanelModel::matchesChanged);
}

QVariantList StocksPanelModel::rows() const
{
    // A symbol without a quote says why, as the tiles do: no key, no data, or still loading.
    const QString status = m_service.status();
    const QString note = status.isEmpty() ? tr("Loading…") : status;
    QVariantList rows;
    // The stored list leads, so a removed symbol loses its row at once, even while the service
    // still holds its quote.
    for (const QString &symbol : m_prefs.stockSymbolList()) {
        QVariantMap row{{QStringLiteral("symbol"), symbol}};
        for (const MarketQuote &quote : m_service.quotes()) {
            if (quote.symbol == symbol) {
                row.insert(QStringLiteral("quote"), quote.item());
                break;
            }
        }
        if (!row.contains(QStringLiteral("quote")))
            row.insert(QStringLiteral("note"), note);
        rows.append(row);
    }
    return rows;
}

QString StocksPanelModel::sourceNote() const
{
    return StocksService::sourceNote();
}

void StocksPanelModel::setQuery(const QString &query)
{
    if (query == m_query)
        return;
    m_query = query;
    emit queryChanged();
    m_search.setText(query);
}

void StocksPanelModel::submit()
{
    if (!m_search.matches().isEmpty())
        addAndClear(m_search.matches().first().symbol);
    else if (!m_query.isEmpty())
        addAndClear(m_query); // the store trims, upper-cases and ignores blanks and repeats
}

void StocksPanelModel::choose(const QString &symbol)
{
    addAndClear(symbol);
}

void StocksPanelModel::remove(const QString &symbol)
{
    m_prefs.removeStock(symbol);
}

void StocksPanelModel::addAndClear(const QString &symbol)
{
    // The symbol may be a reference to m_query itself, as submit() passes it, so the store must
    // get it before the query is cleared.
    m_prefs.addStock(symbol);
    // Cleared here and not through setQuery, which returns early on an unchanged text and would
    // then leave the search as it was.
    if (!m_query.isEmpty()) {
        m_query.clear();
        emit queryChanged();
    }
    // An empty text also cancels any lookup still pending.
    m_search.setText(QString());
}
