#pragma once

#include <QObject>

// Whether the system has a usable network path. Once started, a monitor reports the current
// state once and then again at every change of reachability or of the medium in use.
class PathMonitor : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Starting twice adds nothing.
    virtual void start() = 0;

signals:
    void report(bool satisfied);
};

// QNetworkInformation: NetworkManager's backend where it runs, else any backend that knows
// reachability, else none (always satisfied).
class SystemPathMonitor : public PathMonitor
{
    Q_OBJECT
public:
    using PathMonitor::PathMonitor;
    void start() override;

private:
    void emitCurrent();
    bool m_started = false;
};
