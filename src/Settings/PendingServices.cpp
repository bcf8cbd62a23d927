#include "Settings/PendingServices.h"

#include <QCoreApplication>

namespace PendingServices {

bool remindersAccessGranted()
{
    return false;
}

QVariantList reminderLists()
{
    return {};
}

void requestCalendarAccess()
{
}

void parcelKeyChanged()
{
}

void seventeenTrackKeyChanged()
{
}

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

QVariantList appSuggestions(int)
{
    return {};
}

} // namespace PendingServices
