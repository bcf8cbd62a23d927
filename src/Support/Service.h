#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>

#include "Enums.h"
#include "Support/KindGate.h"
#include "WidgetKind.h"
#include "Support/QmlSupport.h"

class Preferences;
class QQmlEngine;

// What every service shares: a gate on its kinds, and a run state that follows it. A service
// starts when it is first needed (one of its kinds comes onto the bar, or an open panel holds
// it) and stops when the last kind leaves and no panel holds it; its timers and watchers run
// only in between. A polling service names its interval and gets poll() on every tick (and on
// each start, where it asks for that). An interval of whole seconds ticks just after the wall
// clock's second, with the clocks' tick: the tiles that change then share one frame.
//
// The gate opens for the kinds whose rows in the kind table need the service's key. A service
// that its tile starts runs only from the first start() on: until a tile has shown, there is
// nobody to read it.
//
// The derived constructor calls updateRunning() once it is ready to start (virtual calls do not
// reach it from here).
class Service : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool running READ isRunning NOTIFY runningChanged)

public:
    enum class FirstPoll { onFirstTick, onStart };
    enum class Starts { withGate, byTile };

    ~Service() override;

    bool isRunning() const { return m_running; }
    KindGate &gate() const { return *m_gate; }
    QTimer &pollTimer() { return m_pollTimer; }
    bool isPolling() const { return m_pollTimer.isActive(); }

    // An open panel holds the service running, even after its tile has left the bar. Every
    // hold is released once.
    Q_INVOKABLE void holdOpen() { m_gate->hold(); }
    Q_INVOKABLE void releaseHold() { m_gate->release(); }

    // For a service its tile starts: runs from now on while needed. Later calls run
    // onStartCalled() again and change nothing else.
    Q_INVOKABLE void start();
    bool hasStarted() const { return m_started; }

signals:
    void runningChanged();

protected:
    Service(ServiceKey key, Preferences *preferences, QObject *parent = nullptr, Starts starts = Starts::withGate);

    // Polls every `interval` while running; zero or less polls only on start, where asked.
    void setPollInterval(std::chrono::milliseconds interval, FirstPoll first = FirstPoll::onFirstTick);

    // Whether the service has a reason to run. By default the gate (once started, where its tile
    // starts it); a service adds its own conditions (a setting that needs it, samples that make
    // it idle).
    virtual bool needed() const { return (m_starts == Starts::withGate || m_started) && m_gate->isOpen(); }
    // Brings the run state in line with needed(): call whenever one of its inputs changes.
    void updateRunning();

    virtual void onStart() {}
    // Each start() call, before the run state follows: a first read, say.
    virtual void onStartCalled(bool first) { Q_UNUSED(first) }
    virtual void onStop() {}
    virtual void poll() {}

    // Runs `again` once, `after` from now, if the service is still running then; asked for
    // again meanwhile, it still runs once.
    void retryLater(std::chrono::milliseconds after, std::function<void()> again);

private:
    void startPolling();

    KindGate *m_gate = nullptr;
    QTimer m_pollTimer;
    std::chrono::milliseconds m_interval{0};
    bool m_polling = false;
    bool m_pollOnStart = false;
    bool m_running = false;
    bool m_retryPending = false;
    Starts m_starts = Starts::withGate;
    bool m_started = false;
};

// The one instance of a service, the same for C++ and every QML engine: shared() builds it on
// first use from T::makeShared() where T has one, else from default Options; tests put another
// in its place with setShared() (nullptr restores the real one). A type that derives from it
// keeps no public default constructor, so QML asks create() rather than building its own.
template <typename T>
class SharedInstance
{
public:
    static T &shared()
    {
        if (T *replaced = slot().object)
            return *replaced;
        static T *instance = make();
        return *instance;
    }

    static void setShared(T *service)
    {
        slot().object = service;
        slot().base = service;
    }

    static T *create(QQmlEngine *, QJSEngine *) { return qmlSingleton(shared()); }

protected:
    SharedInstance() = default;
    ~SharedInstance()
    {
        // A replacement that goes restores the real instance rather than leave a dangling one.
        if (slot().base == this)
            setShared(nullptr);
    }

private:
    struct Slot
    {
        T *object = nullptr;
        const SharedInstance *base = nullptr;
    };
    static Slot &slot()
    {
        static Slot s;
        return s;
    }
    static T *make()
    {
        if constexpr (requires { T::makeShared(); })
            return T::makeShared();
        else
            return new T(typename T::Options());
    }
};

// Holds a service running for as long as it lives: what an open panel puts in its view, so
// the service keeps running while the panel is open even if its tile leaves the bar.
//
//     ServiceHold { service: SiteMonitor }
class ServiceHold : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *service READ service WRITE setService NOTIFY serviceChanged)

public:
    explicit ServiceHold(QObject *parent = nullptr) : QObject(parent) {}
    ~ServiceHold() override { setService(nullptr); }

    QObject *service() const { return m_service; }
    void setService(QObject *service);

signals:
    void serviceChanged();

private:
    QPointer<Service> m_service;
};
