#pragma once

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

#include "Platform/NetDev.h"
#include "Support/Service.h"

class Preferences;
class QJSEngine;
class QQmlEngine;
class SystemFiles;

// Download and upload rates of every interface but loopback, from two readings 2 s apart, with
// the last 30 of each. The tiles start it; after that its timer runs while one of the network
// kinds is enabled and stops otherwise, keeping the last reading, so the first rate after a
// pause is the average over the whole pause.
class NetworkMonitor : public Service, public SharedInstance<NetworkMonitor>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double download READ download NOTIFY downloadChanged)
    Q_PROPERTY(double upload READ upload NOTIFY uploadChanged)
    Q_PROPERTY(QList<qreal> history READ history NOTIFY historyChanged)
    Q_PROPERTY(QList<qreal> uploadHistory READ uploadHistory NOTIFY uploadHistoryChanged)

public:
    static constexpr int historyLength = 30;
    static constexpr int intervalMs = 2000;
    // Milliseconds of the wall clock.
    using Clock = std::function<qint64()>;

    NetworkMonitor(std::unique_ptr<SystemFiles> files, Preferences *preferences, Clock clock = {},
                   QObject *parent = nullptr);
    ~NetworkMonitor() override;

    double download() const { return m_download; }
    double upload() const { return m_upload; }
    QList<qreal> history() const { return m_history; }
    QList<qreal> uploadHistory() const { return m_uploadHistory; }

    bool isSampling() const { return isPolling(); }

    // One tick: nothing while no network kind is enabled.
    void sample();

signals:
    void downloadChanged();
    void uploadChanged();
    void historyChanged();
    void uploadHistoryChanged();

private:
    struct Reading
    {
        NetCounters counters;
        qint64 time = 0;
    };
    friend class SharedInstance<NetworkMonitor>;
    static NetworkMonitor *makeShared();
    // The first start() samples once; later calls do nothing.
    void onStartCalled(bool first) override;
    void poll() override { sample(); }

    std::unique_ptr<SystemFiles> m_files;
    Clock m_clock;

    double m_download = 0;
    double m_upload = 0;
    QList<qreal> m_history;
    QList<qreal> m_uploadHistory;
    std::optional<Reading> m_previous;
};

// Bytes per second from two readings `elapsedMs` apart; nothing when a counter went down or no
// time passed (the wall clock may have been set back).
std::optional<std::pair<double, double>> networkRates(const NetCounters &before, const NetCounters &after,
                                                      qint64 elapsedMs);
