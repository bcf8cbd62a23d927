#include "Widgets/Devices/DevicesPrefs.h"

#include "Support/QmlSupport.h"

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

DevicesPrefs &DevicesPrefs::shared()
{
    static DevicesPrefs *instance = new DevicesPrefs(UserDefaults::standard());
    return *instance;
}

DevicesPrefs *DevicesPrefs::create(QQmlEngine *, QJSEngine *)
{
    return qmlSingleton(shared());
}
