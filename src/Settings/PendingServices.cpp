#include "Settings/PendingServices.h"

#include <QCoreApplication>

namespace PendingServices {

bool focusTimerRunning()
{
    return false;
}

void resetFocusTimer()
{
}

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

} // namespace PendingServices
