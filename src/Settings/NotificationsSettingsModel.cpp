#include "Settings/NotificationsSettingsModel.h"

#include <algorithm>

#include "Preferences.h"
#include "Support/Notifier.h"
#include "Widgets/Calendar/EventKitService.h"
#include "Widgets/Devices/TripBatteryAlerts.h"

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
    : NotificationsSettingsModel(Preferences::shared(), defaultServices(), parent)
{
}

NotificationsSettingsModel::NotificationsSettingsModel(Preferences &prefs, Options services, QObject *parent)
    : QObject(parent)
    , m_prefs(prefs)
    , m_services(std::move(services))
{
}

QString NotificationsSettingsModel::leadText(int minutes)
{
    const int hours = minutes / 60;
    const int rest = minutes - 60 * hours;
    if (hours == 0)
        return tr("%1 min").arg(rest);
    if (rest == 0)
        return hours == 1 ? tr("1 hour") : tr("%n hours", nullptr, int(hours));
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
    if (on == m_prefs.meetingReminders())
        return;
    m_prefs.setMeetingReminders(on);
    if (!on)
        return;
    askForNotifications();
    if (m_services.requestCalendarAccess)
        m_services.requestCalendarAccess();
}

void NotificationsSettingsModel::setWaterReminders(bool on)
{
    if (on == m_prefs.waterReminders())
        return;
    m_prefs.setWaterReminders(on);
    if (on)
        askForNotifications();
}

void NotificationsSettingsModel::setBatteryAlertsEnabled(bool on)
{
    if (on != m_prefs.batteryAlertsEnabled())
        m_prefs.setBatteryAlertsEnabled(on);
}

void NotificationsSettingsModel::sendTestAlert()
{
    if (m_services.sendTestTripAlert)
        m_services.sendTestTripAlert();
}
