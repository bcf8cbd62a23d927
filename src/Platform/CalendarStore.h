#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QTime>
#include <QUrl>

#include <functional>
#include <optional>

// A calendar or a task list of the desktop's calendars.
struct CalendarInfo
{
    QString identifier;
    QString title;
    QColor color; // invalid: the calendar has none

    bool operator==(const CalendarInfo &) const = default;
};

struct GeoCoordinate
{
    double latitude = 0;
    double longitude = 0;

    bool operator==(const GeoCoordinate &) const = default;
};

// One occurrence of an event. Occurrences of a repeating event share the identifier.
struct CalendarEvent
{
    QString identifier; // the event's UID
    std::optional<QString> title;
    QDateTime start;
    QDateTime end;
    bool allDay = false;
    QUrl url; // empty: none
    std::optional<QString> location;
    std::optional<QString> notes;
    std::optional<GeoCoordinate> geo;
    CalendarInfo calendar;

    bool operator==(const CalendarEvent &) const = default;
};

// An open task. The due date is a day, with a time of day or without one, in local time.
struct Reminder
{
    QString identifier; // the task's UID
    std::optional<QString> title;
    std::optional<QDate> dueDate;
    std::optional<QTime> dueTime;
    std::optional<QDateTime> creationDate;
    CalendarInfo list;
    // Where the backend keeps it (the file of a folder backend); opaque to everyone else.
    QString location;

    // The due moment: the start of the day when there is no time; none without a due date.
    std::optional<QDateTime> due() const;
    // The same task of the same list.
    bool operator==(const Reminder &other) const
    {
        return identifier == other.identifier && list.identifier == other.list.identifier;
    }
};

// Runs `f` on the main thread's event loop, never inside the caller's stack: how every store
// answers. Inline, so the calendar server's library uses it without the program's symbols.
inline void calendarAnswerLater(std::function<void()> f)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(f), Qt::QueuedConnection);
}

// The desktop's calendars and task lists. Reads and writes are asynchronous: nothing here
// waits on a disk, a process or the bus, and every answer arrives later on the event loop
// (never inside the call). Failures are quiet: an empty answer, nothing saved.
class CalendarStore : public QObject
{
    Q_OBJECT
public:
    enum class EntityType { event, reminder };
    // Linux asks no per-application permission: a backend that answers is "granted", one that
    // refuses (an unreadable folder, a registry error) is "denied", none found yet is
    // "notDetermined".
    enum class Authorization { notDetermined, granted, denied };

    using EventsDone = std::function<void(QList<CalendarEvent>)>;
    using RemindersDone = std::function<void(QList<Reminder>)>;
    using Done = std::function<void(bool ok)>;

    using QObject::QObject;

    virtual Authorization authorizationStatus(EntityType type) const = 0;
    // Looks for the backend again; `done` runs when the status is known.
    virtual void requestFullAccess(EntityType type, std::function<void()> done) = 0;

    // The calendars (events) or task lists (reminders) the store knows now.
    virtual QList<CalendarInfo> calendars(EntityType type) const = 0;
    std::optional<CalendarInfo> calendar(const QString &identifier) const;
    // Where new tasks go when no list is chosen; none when there is nowhere.
    virtual std::optional<CalendarInfo> defaultCalendarForNewReminders() const = 0;

    // Occurrences that overlap [start, end), from all calendars, in no particular order.
    virtual void fetchEvents(const QDateTime &start, const QDateTime &end, EventsDone done) = 0;
    // Open tasks of the given lists, or of all lists when none are given.
    virtual void fetchIncompleteReminders(const std::optional<QStringList> &lists, RemindersDone done) = 0;
    virtual void saveNewReminder(const QString &title, const QString &listIdentifier, Done done) = 0;
    virtual void completeReminder(const Reminder &reminder, Done done) = 0;

    // The store in use: a test's stand-in, else the one `makeReal` builds on the first call
    // (the backend that the calendar family's settings choose).
    static CalendarStore &shared(const std::function<CalendarStore *()> &makeReal);
    // Tests swap in a fake; nullptr restores the real one. The caller keeps ownership.
    static void setShared(CalendarStore *store);

signals:
    // Something changed in the calendars, the lists or the authorization.
    void changed();
};
