#include "Settings/NotificationsSettingsModel.h"

#include <algorithm>

QString NotificationsSettingsModel::leadText(int minutes)
{
    const int hours = minutes / 60;
    const int rest = minutes - 60 * hours;
    if (hours == 0)
        //: %1 is a number of minutes.
        return tr("%1 min").arg(rest);
    if (rest == 0)
        return hours == 1 ? tr("1 hour") : tr("%n hours", nullptr, int(hours));
    //: %1 is a number of hours, %2 of minutes.
    return tr("%1 h %2 min").arg(hours).arg(rest);
}

int NotificationsSettingsModel::stepped(int value, int direction, int minimum, int maximum, int step)
{
    const long long next = static_cast<long long>(value) + (direction < 0 ? -1LL : 1LL) * step;
    return int(std::clamp<long long>(next, minimum, maximum));
}
