#include "Settings/PendingServices.h"

#include <QCoreApplication>

#include "Platform/NotificationAvailability.h"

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

void requestNotificationPermission()
{
    // Desktops grant notifications to every application; the question is only whether a
    // notification server is there.
    NotificationAvailability::check(nullptr, {});
}

void requestCalendarAccess()
{
}

void sendTestTripAlert()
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
