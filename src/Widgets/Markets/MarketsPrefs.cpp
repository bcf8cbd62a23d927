/*
 * Stores the stock symbols as one text and derives the clean list from it on each read. Adding and
 * removing edit that derived list and write it back joined by commas, which also normalises what
 * the user typed.
 */
#include "Widgets/Markets/MarketsPrefs.h"

#include <QRegularExpression>

#include "Support/TextTrim.h"

MarketsPrefs::MarketsPrefs(UserDefaults &defaults, QObject *parent)
    : QObject(parent)
    , m_stockSymbols(this, &MarketsPrefs::stockSymbolsChanged, defaults, QStringLiteral("stockSymbols"),
                     QStringLiteral("AAPL, MSFT, NVDA, ^GSPC"))
    , m_cryptoRanking(this, &MarketsPrefs::cryptoRankingChanged, defaults, QStringLiteral("cryptoRanking"),
                      CryptoRanking::mostTraded)
{
}

QStringList MarketsPrefs::stockSymbolList() const
{
    QStringList symbols;
    static const QRegularExpression separators(QStringLiteral("[, ;]"));
    for (const QString &piece : stockSymbols().split(separators, Qt::SkipEmptyParts)) {
        // "aapl; msft,AAPL" becomes AAPL, MSFT: upper-casing comes before the duplicate test.
        const QString symbol = trimBlanks(piece).toUpper();
        if (!symbol.isEmpty() && !symbols.contains(symbol))
            symbols.append(symbol);
    }
    return symbols;
}

// Rounds up: five symbols give (5 + 3) / 4 = 2 pages, and none give 0.
int MarketsPrefs::pageCount(UserDefaults &defaults)
{
    // Four symbols to a page.
    return int((MarketsPrefs(defaults).stockSymbolList().size() + 3) / 4);
}

void MarketsPrefs::addStock(const QString &symbol)
{
    const QString s = trimBlanks(symbol).toUpper();
    QStringList list = stockSymbolList();
    // Returning here leaves the stored text exactly as typed.
    if (s.isEmpty() || list.contains(s))
        return;
    list.append(s);
    setStockSymbols(list.join(QStringLiteral(", ")));
}

void MarketsPrefs::removeStock(const QString &symbol)
{
    QStringList list = stockSymbolList();
    // Compares exactly against upper-cased entries, so the symbol must be passed as the list
    // spells it.
    list.removeAll(symbol);
    setStockSymbols(list.join(QStringLiteral(", ")));
}
