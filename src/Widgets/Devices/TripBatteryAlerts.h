#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

#include "Support/ClockTicker.h"
#include "Widgets/Devices/DeviceBattery.h"

class DevicesPrefs;
class QJSEngine;
class QQmlEngine;

// One occurrence of a calendar event, as the trip alerts read it.
struct TripEvent
{
    QString identifier; // empty: none
    std::optional<QString> title;
    QDateTime start;
    bool allDay = false;
    std::optional<QString> location;
};

// How long it takes to get to an event. There is no routing service on this desktop, so the
// one we have knows nothing and the alerts assume half an hour.
class TravelTimeEstimator
{
public:
    virtual ~TravelTimeEstimator() = default;
    // Seconds, or nothing when unknown; `done` runs later on the event loop.
    virtual void travelTime(const TripEvent &event, QObject *context, std::function<void(std::optional<double>)> done) = 0;
    static TravelTimeEstimator &unknown();
};

// Warns before the user leaves for a calendar event with an address while portable devices
// are low: an alert on the bar and one notification per event occurrence.
class TripBatteryAlerts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // {key, title, start, departure, devices: [{name, level, symbol}]}, or undefined.
    Q_PROPERTY(QVariant alert READ alertValue NOTIFY alertChanged)
    // Counts the shared minute tick while an alert is up, so its tile's "in N minutes" stays true.
    Q_PROPERTY(int minute READ minute NOTIFY minuteChanged)

public:
    struct Alert
    {
        QString key;
        QString title;
        QDateTime start;
        QDateTime departure;
        QList<DeviceBattery> devices;

        bool operator==(const Alert &) const = default;
    };

    // Everything the alerts talk to; tests give their own.
    struct Options
    {
        DevicesPrefs *prefs = nullptr; // none: the shared one
        std::function<QDateTime()> now;
        std::function<void()> reloadDevices;
        std::function<QList<DeviceBattery>()> devices;
        std::function<QList<TripEvent>()> events;
        std::function<void()> requestCalendarAccess;
        // Keeps the calendar's events loading while the alerts are on (true), or lets it go.
        std::function<void(bool)> holdEvents;
        std::function<void()> requestNotificationPermission;
        std::function<void(const QString &id, const QString &title, const QString &body)> post;
        TravelTimeEstimator *travel = nullptr; // none: unknown
        ClockTicker *ticker = nullptr;         // none: the shared one
        int periodMinutes = 5;
        bool preview = false; // show the sample alert at start
    };

    static constexpr double minimumTravelTime = 900;
    static constexpr double assumedTravelTime = 1800;

    explicit TripBatteryAlerts(Options sources, QObject *parent = nullptr);
    static TripBatteryAlerts &shared();
    static TripBatteryAlerts *create(QQmlEngine *, QJSEngine *);
    // The program's own sources: the device batteries, the calendar and the notifier.
    static Options systemSources();

    std::optional<Alert> alert() const { return m_alert; }
    QVariant alertValue() const;

    // Once, at launch: the sample alert when asked for, the switch, the periodic check.
    void start();
    // Whether the periodic check runs (only while the alerts are on).
    bool isChecking() const { return m_tick.isActive(); }
    int minute() const { return m_minute; }
    // Whether the shown alert listens to the minute tick.
    bool isCounting() const { return m_alertTick.isActive(); }
    Q_INVOKABLE void sendTest();
    Q_INVOKABLE void dismissAlert();
    void check();

    // The identity of one event occurrence: its identifier (or title, or "event"), "-", and
    // its start in seconds since 1970, always with a fraction.
    static QString key(const TripEvent &event);
    // The devices' names as one list in the language's own form ("A, B and C"); empty for none.
    static QString joined(const QList<DeviceBattery> &devices);
    // The alert's title: "Charge your iPhone and AirPods", or "Charge your devices" for none.
    static QString chargeText(const QList<DeviceBattery> &devices);
    static QString batteryList(const QList<DeviceBattery> &devices);
    static QString shortTime(const QDateTime &time);
    static QString notificationBody(const QString &title, const QDateTime &departure, const QDateTime &start,
                                    std::optional<double> travelTime, const QList<DeviceBattery> &devices);
    // The tile's texts.
    Q_INVOKABLE static QString relative(const QDateTime &start, const QDateTime &now);
    Q_INVOKABLE static QString heading(const QVariant &alert);
    Q_INVOKABLE static QString callToAction(const QVariant &alert);

signals:
    void alertChanged();
    void minuteChanged();

private:
    struct Travel
    {
        std::optional<double> time;
        QDateTime checked;
    };
    QDateTime now() const;
    void switched(bool on);
    void follow(bool on);
    QList<DeviceBattery> lowDevices(const QList<DeviceBattery> &devices) const;
    void updateAlert(const QList<DeviceBattery> &low);
    void evaluate(const TripEvent &event, const QList<DeviceBattery> &low);
    void cachedTravelTime(const TripEvent &event, const QString &key, std::function<void(std::optional<double>)> done);
    void publish(std::optional<Alert> alert);

    Options m_sources;
    DevicesPrefs *m_prefs;
    bool m_started = false;
    bool m_lastEnabled = false;
    // The check runs on every periodMinutes-th tick of the shared minute tick.
    ClockSubscription m_tick;
    QMetaObject::Connection m_tickConnection;
    int m_minutesSinceCheck = 0;
    std::optional<Alert> m_alert;
    ClockSubscription m_alertTick;
    QMetaObject::Connection m_alertTickConnection;
    int m_minute = 0;
    QSet<QString> m_dismissed;
    QSet<QString> m_alertedEvents;
    QHash<QString, Travel> m_travelTimes;
};
