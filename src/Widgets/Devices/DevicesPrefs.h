/*
 * Exposes three stored settings to QML as properties, each backed by a Setting object that holds
 * the value. Getters and setters only pass through to it, and DeviceBatteryService listens to the
 * enabled flag to decide whether it must run.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "Support/Setting.h"

// The devices family's settings: the trip battery alerts.
class DevicesPrefs : public QObject, public SharedSettings<DevicesPrefs>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool batteryAlertsEnabled READ batteryAlertsEnabled WRITE setBatteryAlertsEnabled NOTIFY batteryAlertsEnabledChanged)
    Q_PROPERTY(int batteryAlertThreshold READ batteryAlertThreshold WRITE setBatteryAlertThreshold NOTIFY batteryAlertThresholdChanged)
    Q_PROPERTY(int batteryAlertLead READ batteryAlertLead WRITE setBatteryAlertLead NOTIFY batteryAlertLeadChanged)

public:
    explicit DevicesPrefs(UserDefaults &defaults, QObject *parent = nullptr);

    bool batteryAlertsEnabled() const { return m_batteryAlertsEnabled.get(); }
    void setBatteryAlertsEnabled(bool value) { m_batteryAlertsEnabled.set(value); }
    int batteryAlertThreshold() const { return m_batteryAlertThreshold.get(); }
    // The number is passed on as given, with no range applied here; DevicesRules::tint() compares
    // levels with whatever threshold it is handed.
    void setBatteryAlertThreshold(int value) { m_batteryAlertThreshold.set(value); }
    int batteryAlertLead() const { return m_batteryAlertLead.get(); }
    void setBatteryAlertLead(int value) { m_batteryAlertLead.set(value); }

signals:
    void batteryAlertsEnabledChanged();
    void batteryAlertThresholdChanged();
    void batteryAlertLeadChanged();

private:
    // Each setting is given its change signal in the constructor, which is why the setters above
    // emit nothing themselves.
    Setting<bool> m_batteryAlertsEnabled;
    Setting<int> m_batteryAlertThreshold;
    Setting<int> m_batteryAlertLead;
};
