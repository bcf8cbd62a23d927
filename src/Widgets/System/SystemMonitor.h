#pragma once

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

#include "Platform/ProcStat.h"
#include "Support/Service.h"

class Preferences;
class QJSEngine;
class QQmlEngine;
class SystemFiles;

// The light sampler behind the system tile and the processor and memory charts: every 2 s the
// busy share of processor time since the last sample, the share of memory in use and the
// computer's own battery, with the last 40 processor and memory values.
//
// It samples once when created, then only while one of its tiles is enabled or a detail panel
// holds it; in between its timer stops and its values and histories wait as they are.
class SystemMonitor : public Service, public SharedInstance<SystemMonitor>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double cpu READ cpu NOTIFY cpuChanged)
    Q_PROPERTY(double memory READ memory NOTIFY memoryChanged)
    Q_PROPERTY(QList<qreal> cpuHistory READ cpuHistory NOTIFY cpuHistoryChanged)
    Q_PROPERTY(QList<qreal> memoryHistory READ memoryHistory NOTIFY memoryHistoryChanged)
    Q_PROPERTY(bool hasBattery READ hasBattery NOTIFY batteryChanged)
    Q_PROPERTY(int battery READ batteryLevel NOTIFY batteryChanged)
    Q_PROPERTY(bool isCharging READ isCharging NOTIFY isChargingChanged)

public:
    static constexpr int historyLength = 40;
    static constexpr int intervalMs = 2000;

    // `preferences` decides the gate; null keeps the gate shut (only panels hold it open).
    SystemMonitor(std::unique_ptr<SystemFiles> files, Preferences *preferences, QObject *parent = nullptr);
    ~SystemMonitor() override;

    double cpu() const { return m_cpu; }
    double memory() const { return m_memory; }
    QList<qreal> cpuHistory() const { return m_cpuHistory; }
    QList<qreal> memoryHistory() const { return m_memoryHistory; }
    std::optional<int> battery() const { return m_battery; }
    bool hasBattery() const { return m_battery.has_value(); }
    int batteryLevel() const { return m_battery.value_or(0); }
    bool isCharging() const { return m_isCharging; }

    // An open detail panel keeps the sampling going (holdOpen(), releaseHold()).
    bool isSampling() const { return isPolling(); }

    // One sample: what every tick does.
    void sample();

signals:
    void cpuChanged();
    void memoryChanged();
    void cpuHistoryChanged();
    void memoryHistoryChanged();
    void batteryChanged();
    void isChargingChanged();

private:
    friend class SharedInstance<SystemMonitor>;
    static SystemMonitor *makeShared();
    void poll() override { sample(); }
    void readBattery();

    std::unique_ptr<SystemFiles> m_files;

    double m_cpu = 0;
    double m_memory = 0;
    QList<qreal> m_cpuHistory;
    QList<qreal> m_memoryHistory;
    std::optional<int> m_battery;
    bool m_isCharging = false;
    std::optional<CpuTimes> m_previousTicks;
};

// Appends to a history that keeps only its newest `limit` values.
void appendToHistory(QList<qreal> &history, qreal value, int limit);
