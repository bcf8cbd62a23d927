/*
 * Ties each setting to its change signal, its key in the given user defaults and its default
 * value: alerts off, threshold 50, lead 120. Changing a key would leave values stored under the
 * old one unread.
 */
#include "Widgets/Devices/DevicesPrefs.h"

DevicesPrefs::DevicesPrefs(UserDefaults &defaults, QObject *parent)
    : QObject(parent)
    , m_batteryAlertsEnabled(this, &DevicesPrefs::batteryAlertsEnabledChanged, defaults, QStringLiteral("batteryAlertsEnabled"),
                             false)
    , m_batteryAlertThreshold(this, &DevicesPrefs::batteryAlertThresholdChanged, defaults, QStringLiteral("batteryAlertThreshold"),
                              50)
    , m_batteryAlertLead(this, &DevicesPrefs::batteryAlertLeadChanged, defaults, QStringLiteral("batteryAlertLead"),
                         120)
{
}
