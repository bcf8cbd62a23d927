#pragma once

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QUrl>

#include "Support/Demo.h"

// The calendar's samples in the sample-data mode.
namespace Demo {

// One sample event. Each lives in a calendar of its own, titled "Demo" in the event's colour.
struct Event
{
    QString title;
    QDateTime start;
    QDateTime end;
    QColor color;
    QString location; // empty: none
    QUrl url;         // empty: none
    QString calendarTitle;
};
// The eight sample events around `now`, earliest first (equal starts keep their listed order).
// Built afresh on every call, so the events pinned to "soon" move along with the clock.
QList<Event> events(const QDateTime &now = QDateTime::currentDateTime());

struct Reminder
{
    QString title;
    QColor color; // of its own untitled reminders list
};
// The four sample reminders: no due date, no priority, not completed.
QList<Reminder> reminders();

// The meeting link carried by the "Design review" event.
QUrl meetingLink();

} // namespace Demo
