/*
 * Answers a stock search at once with an empty list, before searchStocks returns, and reports no
 * quotes.
 */
#include "Settings/PendingServices.h"

#include <QCoreApplication>

namespace PendingServices {

void searchStocks(const QString &, std::function<void(QVariantList)> done)
{
    if (done)
        done({});
}

QVariantList stockQuotes()
{
    return {};
}

void refreshStocks()
{
}

} // namespace PendingServices
