/*
 * Supplies the stock settings with the stored symbols as chips and as pages of four, and runs the
 * search for new ones. The symbols live in Preferences, so add and remove only write there and the
 * change comes back as symbolsChanged. Typing goes through setQuery, which restarts a pause timer;
 * when it runs out, search asks the service. A generation number ties each answer to its request,
 * so an outdated answer cannot replace newer matches.
 */
#include "Settings/StockSymbolsModel.h"

#include "Support/TextTrim.h"

#include <QPointer>

#include <algorithm>

#include "Preferences.h"
#include "Settings/PendingServices.h"

StockSymbolsModel::StockSymbolsModel(QObject *parent)
    : QObject(parent)
{
    connect(&Preferences::shared(), &Preferences::stockSymbolsChanged, this, &StockSymbolsModel::symbolsChanged);
    // Single shot, so one pause leads to one search; a repeating timer would send the same query
    // again and again.
    m_pause.setSingleShot(true);
    m_pause.setInterval(searchPauseMs);
    connect(&m_pause, &QTimer::timeout, this, &StockSymbolsModel::search);
    PendingServices::refreshStocks();
}

int StockSymbolsModel::pageCount(int symbols)
{
    // Division rounded up: 4 symbols give 7 / 4 = 1 page and 5 give 8 / 4 = 2. No symbols still
    // give one page, made of empty slots.
    return std::max(1, (symbols + 3) / 4);
}

QString StockSymbolsModel::chipTitle(const QString &symbol)
{
    // Only the shown title loses the caret, so "^ABC" reads "ABC"; the symbol used for adding and
    // removing keeps it.
    return QString(symbol).remove(QLatin1Char('^'));
}

QString StockSymbolsModel::changeText(double percent)
{
    // The plus flag writes a sign for gains too: 2.34 gives "+2.3%" and 0 gives "+0.0%".
    return QString::asprintf("%+.1f%%", percent);
}

QVariantList StockSymbolsModel::chips() const
{
    QVariantList list;
    for (const QString &symbol : Preferences::shared().stockSymbolList())
        list.append(QVariantMap{{QStringLiteral("symbol"), symbol}, {QStringLiteral("title"), chipTitle(symbol)}});
    return list;
}

bool StockSymbolsModel::canAdd() const
{
    return Preferences::shared().stockSymbolList().size() < maxSymbols;
}

QVariantList StockSymbolsModel::pages() const
{
    const QStringList symbols = Preferences::shared().stockSymbolList();
    const QVariantList quotes = PendingServices::stockQuotes();
    QVariantList pages;
    for (int p = 0; p < pageCount(int(symbols.size())); ++p) {
        QVariantList cells;
        // Always four slots a page. With 5 symbols the second page covers indexes 4 to 7: the
        // first is filled and the other three stay empty maps.
        for (int i = 4 * p; i < 4 * p + 4; ++i) {
            QVariantMap slot;
            if (i < symbols.size()) {
                const QString symbol = symbols[i];
                // Placeholders that stay when no quote matches the symbol, so a filled slot has
                // all its keys.
                slot = {{QStringLiteral("symbol"), symbol}, {QStringLiteral("title"), chipTitle(symbol)},
                        {QStringLiteral("price"), QStringLiteral("—")}, {QStringLiteral("change"), QStringLiteral(" ")},
                        {QStringLiteral("gain"), true}};
                for (const QVariant &q : quotes) {
                    const QVariantMap quote = q.toMap();
                    if (quote.value(QStringLiteral("symbol")).toString() != symbol)
                        continue;
                    // A missing or unreadable number becomes 0 and therefore counts as a gain.
                    const double change = quote.value(QStringLiteral("changePercent")).toDouble();
                    slot.insert(QStringLiteral("price"), quote.value(QStringLiteral("priceText")));
                    slot.insert(QStringLiteral("change"), changeText(change));
                    slot.insert(QStringLiteral("gain"), change >= 0);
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
    Preferences::shared().removeStock(symbol);
}

void StockSymbolsModel::add(const QString &symbol)
{
    Preferences::shared().addStock(symbol);
}

void StockSymbolsModel::addFromQuery()
{
    // With matches listed the first one is added, otherwise the query as typed.
    if (!m_matches.isEmpty())
        add(m_matches.first().toMap().value(QStringLiteral("symbol")).toString());
    else
        add(m_query);
}

void StockSymbolsModel::resetSearch()
{
    m_pause.stop();
    // Stopping the timer prevents a search not yet sent; raising the generation discards the
    // answer to one already sent.
    ++m_generation;
    m_query.clear();
    m_matches.clear();
    emit queryChanged();
    emit matchesChanged();
}

void StockSymbolsModel::setQuery(const QString &query)
{
    if (query == m_query)
        return;
    m_query = query;
    emit queryChanged();
    // Only a query left unchanged for the pause reaches the service; clearing empties at once.
    m_pause.stop();
    // A query of blanks alone counts as cleared and never reaches the service.
    if (trimBlanks(query).isEmpty()) {
        // Without this a late answer would fill the list again after it was emptied.
        ++m_generation;
        m_matches.clear();
        emit matchesChanged();
        return;
    }
    m_pause.start();
}

void StockSymbolsModel::search()
{
    // Each search takes its own number: if one runs as 3 and the next as 4, an answer to 3 no
    // longer equals m_generation and is dropped.
    const int generation = ++m_generation;
    // The answer may arrive after the model is gone; QPointer turns null then, where a plain
    // pointer would dangle.
    QPointer<StockSymbolsModel> self(this);
    PendingServices::searchStocks(trimBlanks(m_query), [self, generation](QVariantList matches) {
        // The null test must come first, since the comparison reads a member through self.
        if (!self || generation != self->m_generation)
            return;
        // Keeps at most the first six matches; a shorter list is taken whole.
        self->m_matches = matches.mid(0, 6);
        emit self->matchesChanged();
    });
}
