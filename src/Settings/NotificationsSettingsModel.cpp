#include "Settings/NotificationsSettingsModel.h"

#include <algorithm>

#include "Support/Notifier.h"
#include "Widgets/Calendar/CalendarPrefs.h"
#include "Widgets/Calendar/EventKitService.h"
#include "Widgets/Devices/DevicesPrefs.h"
#include "Widgets/Devices/TripBatteryAlerts.h"
#include "Widgets/Water/WaterPrefs.h"

NotificationsSettingsModel::Options NotificationsSettingsModel::defaultServices()
{
    return {
        // A program run without the application's identity asks for no notification rights.
        &Notifier::hasAppIdentity,
        [] { Notifier::shared().requestPermission(); },
        [] { EventKitService::shared().requestEventAccess(); },
        [] { TripBatteryAlerts::shared().sendTest(); },
    };
}

NotificationsSettingsModel::NotificationsSettingsModel(QObject *parent)
    : NotificationsSettingsModel(CalendarPrefs::shared(), WaterPrefs::shared(), DevicesPrefs::shared(), defaultServices(),
                                 parent)
{
}

NotificationsSettingsModel::NotificationsSettingsModel(CalendarPrefs &calendar, WaterPrefs &water, DevicesPrefs &devices,
                                                       Options services, QObject *parent)
    : QObject(parent)
    , m_calendar(calendar)
    , m_water(water)
    , m_devices(devices)
    , m_services(std::move(services))
{
}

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

void NotificationsSettingsModel::askForNotifications()
{
    if (m_services.hasBundleIdentifier && m_services.hasBundleIdentifier()
        && m_services.requestNotificationPermission)
        m_services.requestNotificationPermission();
}

void NotificationsSettingsModel::setMeetingReminders(bool on)
{
    if (on == m_calendar.meetingReminders())
        return;
    m_calendar.setMeetingReminders(on);
    if (!on)
        return;
    askForNotifications();
    if (m_services.requestCalendarAccess)
        m_services.requestCalendarAccess();
}

void NotificationsSettingsModel::setWaterReminders(bool on)
{
    if (on == m_water.waterReminders())
        return;
    m_water.setWaterReminders(on);
    if (on)
        askForNotifications();
}

void NotificationsSettingsModel::setBatteryAlertsEnabled(bool on)
{
    if (on != m_devices.batteryAlertsEnabled())
        m_devices.setBatteryAlertsEnabled(on);
}

void NotificationsSettingsModel::sendTestAlert()
{
    if (m_services.sendTestTripAlert)
        m_services.sendTestTripAlert();
}
