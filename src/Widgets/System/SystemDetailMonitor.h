#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

#include "Widgets/System/SystemDetailSampler.h"

class SystemMonitor;

// The detail panel's own sampler: per-core loads, memory breakdown and pressure, the start-up
// disk, network rates, the five busiest processes and the graphics load, every 1.5 s while
// the panel is open. The reads run on a worker, one at a time; a tick that finds the last one
// still running is skipped. Results are published here in a fixed order.
class SystemDetailMonitor : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double cpuTotal READ cpuTotal NOTIFY sampled)
    Q_PROPERTY(QList<qreal> coreLoads READ coreLoads NOTIFY sampled)
    Q_PROPERTY(bool hasGpuUtilization READ hasGpuUtilization NOTIFY sampled)
    Q_PROPERTY(double gpuUtilization READ gpuUtilizationValue NOTIFY sampled)
    Q_PROPERTY(double memoryUsed READ memoryUsedValue NOTIFY sampled)
    Q_PROPERTY(double memoryWired READ memoryWiredValue NOTIFY sampled)
    Q_PROPERTY(double memoryCompressed READ memoryCompressedValue NOTIFY sampled)
    Q_PROPERTY(double swapUsed READ swapUsedValue NOTIFY sampled)
    Q_PROPERTY(QString memoryPressure READ memoryPressure NOTIFY sampled)
    Q_PROPERTY(double diskTotal READ diskTotalValue NOTIFY sampled)
    Q_PROPERTY(double diskFree READ diskFreeValue NOTIFY sampled)
    Q_PROPERTY(double downloadRate READ downloadRate NOTIFY sampled)
    Q_PROPERTY(double uploadRate READ uploadRate NOTIFY sampled)
    Q_PROPERTY(QVariantList topProcesses READ topProcessList NOTIFY sampled)
    Q_PROPERTY(bool hasBatteryCycles READ hasBatteryCycles NOTIFY sampled)
    Q_PROPERTY(int batteryCycles READ batteryCycleValue NOTIFY sampled)
    Q_PROPERTY(QString chipName READ chipName CONSTANT)
    Q_PROPERTY(double totalMemory READ totalMemoryValue CONSTANT)
    Q_PROPERTY(QString coreSummary READ coreSummary CONSTANT)
    Q_PROPERTY(bool hasGpuSummary READ hasGpuSummary CONSTANT)
    Q_PROPERTY(QString gpuSummary READ gpuSummaryText CONSTANT)
    // Read when drawn; they change with every sample.
    Q_PROPERTY(QString loadAverage READ loadAverage NOTIFY sampled)
    Q_PROPERTY(QString uptime READ uptime NOTIFY sampled)
    Q_PROPERTY(QColor pressureColor READ pressureColor NOTIFY sampled)
    Q_PROPERTY(QString pressureLabel READ pressureLabel NOTIFY sampled)
    Q_PROPERTY(bool isSampling READ isSampling NOTIFY samplingChanged)

public:
    static constexpr int intervalMs = 1500;

    explicit SystemDetailMonitor(QObject *parent = nullptr);
    // Tests give a sampler of their own and no shared system monitor.
    SystemDetailMonitor(std::shared_ptr<SystemDetailSampler> sampler, SystemMonitor *system,
                        QObject *parent = nullptr);
    ~SystemDetailMonitor() override;

    double cpuTotal() const { return m_cpuTotal; }
    QList<qreal> coreLoads() const { return m_coreLoads; }
    std::optional<double> gpuUtilization() const { return m_gpu; }
    bool hasGpuUtilization() const { return m_gpu.has_value(); }
    double gpuUtilizationValue() const { return m_gpu.value_or(0); }
    quint64 memoryUsed() const { return m_memoryUsed; }
    quint64 memoryWired() const { return m_memoryWired; }
    quint64 memoryCompressed() const { return m_memoryCompressed; }
    quint64 swapUsed() const { return m_swapUsed; }
    double memoryUsedValue() const { return double(m_memoryUsed); }
    double memoryWiredValue() const { return double(m_memoryWired); }
    double memoryCompressedValue() const { return double(m_memoryCompressed); }
    double swapUsedValue() const { return double(m_swapUsed); }
    QString memoryPressure() const { return m_pressure; }
    qint64 diskTotal() const { return m_diskTotal; }
    qint64 diskFree() const { return m_diskFree; }
    double diskTotalValue() const { return double(m_diskTotal); }
    double diskFreeValue() const { return double(m_diskFree); }
    double downloadRate() const { return m_downloadRate; }
    double uploadRate() const { return m_uploadRate; }
    QList<ProcessUsage> topProcesses() const { return m_topProcesses; }
    QVariantList topProcessList() const;
    std::optional<qint64> batteryCycles() const { return m_batteryCycles; }
    bool hasBatteryCycles() const { return m_batteryCycles.has_value(); }
    int batteryCycleValue() const;
    QString chipName() const { return m_chipName; }
    quint64 totalMemory() const { return m_totalMemory; }
    double totalMemoryValue() const { return double(m_totalMemory); }
    QString coreSummary() const { return m_coreSummary; }
    // No graphics card name or core count is known here: there is never a summary line.
    bool hasGpuSummary() const { return false; }
    QString gpuSummaryText() const { return {}; }
    QString loadAverage() const;
    QString uptime() const;
    QColor pressureColor() const;
    QString pressureLabel() const;

    // The panel's appearance: reads the battery's cycle count, samples at once and every
    // 1.5 s after. A running timer is stopped first, so there is only ever one.
    Q_INVOKABLE void start();
    // The panel's disappearance. The last readings stay, so a later start measures across the
    // pause.
    Q_INVOKABLE void stop();
    bool isSampling() const { return m_timer && m_timer->isActive(); }
    // The desktop's own process monitor.
    Q_INVOKABLE void openSystemMonitor() const;
    // Whether a sample is being read on the worker right now.
    bool isReading() const { return m_reading; }

    // Readings taken on the worker arrive here, in this order: cores, memory, pressure, disk,
    // network, processes, graphics, cycles.
    void publish(const DetailSample &sample);

    // The core counts line from the machine's facts (the "Computer" fallback for a missing
    // model name is the caller's).
    static QString coreSummaryFor(const MachineFacts &facts);

signals:
    void sampled();
    void samplingChanged();

private:
    void tick(bool withBatteryCycles);

    std::shared_ptr<SystemDetailSampler> m_sampler;
    QPointer<SystemMonitor> m_system;
    QTimer *m_timer = nullptr;
    bool m_reading = false;
    bool m_holdsSystem = false;

    double m_cpuTotal = 0;
    QList<qreal> m_coreLoads;
    std::optional<double> m_gpu;
    quint64 m_memoryUsed = 0;
    quint64 m_memoryWired = 0;
    quint64 m_memoryCompressed = 0;
    quint64 m_swapUsed = 0;
    QString m_pressure = QStringLiteral("Normal");
    qint64 m_diskTotal = 0;
    qint64 m_diskFree = 0;
    double m_downloadRate = 0;
    double m_uploadRate = 0;
    QList<ProcessUsage> m_topProcesses;
    std::optional<qint64> m_batteryCycles;
    QString m_chipName;
    quint64 m_totalMemory = 0;
    QString m_coreSummary;
    std::optional<double> m_uptimeSeconds;
    std::array<double, 3> m_loadAverage{0, 0, 0};
};
