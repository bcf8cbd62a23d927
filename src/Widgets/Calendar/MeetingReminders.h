#pragma once

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QSet>

#include <functional>

#include "Platform/CalendarStore.h"
#include "Support/ClockTicker.h"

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
        ClockTicker *ticker = nullptr; // none: the shared one
    };

    static MeetingReminders &shared();
    explicit MeetingReminders(Options options, QObject *parent = nullptr);

    // Checks on the shared minute tick from now on, while meeting reminders are switched on
    // (once; the first check comes with the next tick).
    void start();
    bool isChecking() const { return m_tick.isActive(); }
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
    ClockSubscription m_tick;
    QMetaObject::Connection m_tickConnection;
    bool m_started = false;
};
