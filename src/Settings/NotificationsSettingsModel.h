#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

class CalendarPrefs;
class DevicesPrefs;
class WaterPrefs;

// The Notifications page: the reminder switches with what turning one on asks for, the
// steppers' ranges, and the lead time's wording.
class NotificationsSettingsModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    // What the page asks of other services; the real ones unless a test replaces them.
    struct Options
    {
        std::function<bool()> hasBundleIdentifier;
        std::function<void()> requestNotificationPermission;
        std::function<void()> requestCalendarAccess;
        std::function<void()> sendTestTripAlert;
    };
    static Options defaultServices();

    explicit NotificationsSettingsModel(QObject *parent = nullptr);
    NotificationsSettingsModel(CalendarPrefs &calendar, WaterPrefs &water, DevicesPrefs &devices, Options services,
                               QObject *parent = nullptr);

    // "45 min", "1 hour", "3 hours", "2 h 5 min".
    Q_INVOKABLE static QString leadText(int minutes);
    // One press of a stepper's button: `direction` +1 or -1, kept within the range.
    Q_INVOKABLE static int stepped(int value, int direction, int minimum, int maximum, int step);

    // The switches, as the user flips them; turning a reminder kind on asks for what it needs.
    Q_INVOKABLE void setMeetingReminders(bool on);
    Q_INVOKABLE void setWaterReminders(bool on);
    Q_INVOKABLE void setBatteryAlertsEnabled(bool on);
    Q_INVOKABLE void sendTestAlert();

private:
    void askForNotifications();

    CalendarPrefs &m_calendar;
    WaterPrefs &m_water;
    DevicesPrefs &m_devices;
    Options m_services;
};
