#pragma once

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include <functional>

#include "Platform/CalendarStore.h"

class EventKitService;
class Notifier;
class CalendarPrefs;

// Posts a notification shortly before a timed event starts, with a "Join" button when the event
// has a meeting link. Each occurrence is announced once per run.
class MeetingReminders : public QObject
{
    Q_OBJECT
public:
    // An event is due when it starts more than 0 and at most this many seconds from now.
    static constexpr int leadSeconds = 300;

    struct Options
    {
        // Asked at each check, so the calendar service is made only once reminders are on.
        std::function<EventKitService *()> service;
        CalendarPrefs *prefs = nullptr;
        Notifier *notifier = nullptr;
        std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
        int periodMs = 30000;
    };

    static MeetingReminders &shared();
    explicit MeetingReminders(Options options, QObject *parent = nullptr);

    // Starts the 30-second check (once; the first check comes a period later). The check runs
    // while meeting reminders are switched on.
    void start();
    // Posts what is due now.
    void check();

    // "meeting-<identifier>-<start in seconds since 1970, always with a fraction>".
    static QString identifier(const CalendarEvent &event);
    // Seconds since 1970 as the shortest decimal that reads back, with ".0" when whole.
    static QString secondsText(double seconds);

    const QSet<QString> &reminded() const { return m_reminded; }

private:
    void follow();

    Options m_options;
    QSet<QString> m_reminded;
    QTimer m_timer;
    bool m_started = false;
};
