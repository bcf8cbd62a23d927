#pragma once

#include <QColor>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

class QProcessEnvironment;

// The sample-data mode: with TAMSEL_DEMO in the environment (any value, empty too) the
// features that would show the user's own calendar, devices and network show fixed sample
// data instead. The switch is read once; services turn these plain records into their own.
namespace Demo {

// Whether the mode is on; fixed at the first call for the life of the process.
bool isOn();
// Whether an environment switches the mode on.
bool isOnIn(const QProcessEnvironment &environment);

// Now minus 32 years and 4 months, fixed at the first call.
std::optional<QDateTime> birthday();

struct DeviceReading
{
    QString name;
    int level = 0; // percent
    bool charging = false;
    QDateTime readAt;

    bool operator==(const DeviceReading &) const = default;
};
// Phone, watch, earbuds, mouse in that order; all stamped with the moment of the first call.
const QList<DeviceReading> &devices();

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

// Sample exchange rates: one unit of `base` in each other currency the sample knows (nothing
// for an unknown base).
QHash<QString, double> exchangeRates(const QString &base);

} // namespace Demo
