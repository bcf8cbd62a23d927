#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

class CalendarPrefs;

// The calendar's section of the Notifications page: its switch asks for what reminders need.
class MeetingRemindersModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    // What turning reminders on asks of other services; the real ones unless a test replaces them.
    struct Options
    {
        std::function<void()> askForNotifications;
        std::function<void()> requestCalendarAccess;
    };
    static Options defaultServices();

    explicit MeetingRemindersModel(QObject *parent = nullptr);
    MeetingRemindersModel(CalendarPrefs &prefs, Options services, QObject *parent = nullptr);

    // As the user flips the switch; turning it on asks for notifications and calendar access.
    Q_INVOKABLE void setMeetingReminders(bool on);

private:
    CalendarPrefs &m_prefs;
    Options m_services;
};
