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

QVariantList appSuggestions(int)
{
    return {};
}

} // namespace PendingServices
