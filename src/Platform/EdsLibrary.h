#pragma once

#include <QByteArray>
#include <QList>

#include <functional>
#include <optional>

#include "Platform/AddressBook.h"
#include "Platform/CalendarStore.h"

// The desktop's calendar and contacts server (evolution-data-server) as the bar sees it. Its
// client libraries, with GLib's, are some forty libraries and megabytes of memory that a bar
// without calendars or contacts never needs, so they live in a library of their own, loaded on
// first use. Everything here but get(), which only the bar calls, is inline: the bar and the
// library share no symbols of their own.

struct EdsCalendarLimits
{
    int registryMs = 10000; // finding the registry
    int callMs = 10000;     // any other call
    int settleMs = 300;     // quiet time before a burst of changes is reported
};

// The server's calendars and task lists: CalendarStore's calls, for both kinds of entity at once
// (the server's registry answers for both). Main thread only.
class EdsCalendarBackend
{
public:
    using Authorization = CalendarStore::Authorization;
    using EntityType = CalendarStore::EntityType;

    virtual ~EdsCalendarBackend() = default;
    virtual Authorization authorizationStatus() const = 0;
    virtual void requestFullAccess(std::function<void()> done) = 0;
    virtual QList<CalendarInfo> calendars(EntityType type) const = 0;
    virtual std::optional<CalendarInfo> defaultCalendarForNewReminders() const = 0;
    virtual void fetchEvents(const QDateTime &start, const QDateTime &end, CalendarStore::EventsDone done) = 0;
    virtual void fetchIncompleteReminders(const std::optional<QStringList> &lists,
                                          CalendarStore::RemindersDone done) = 0;
    virtual void saveNewReminder(const QString &title, const QString &listIdentifier, CalendarStore::Done done) = 0;
    virtual void completeReminder(const Reminder &reminder, CalendarStore::Done done) = 0;
};

struct EdsLibrary
{
    // `changed` runs on the main thread when the calendars, the lists or the authorization change.
    EdsCalendarBackend *(*newCalendar)(EdsCalendarLimits limits, std::function<void()> changed);
    // Blocking, for worker threads: the cards of the server's enabled address books; nothing
    // when the server does not answer.
    std::optional<QList<AddressCard>> (*readAddressBooks)(int timeoutSeconds);
    // The vCards in a file's bytes, in order; broken cards are left out. Any thread.
    QList<AddressCard> (*parseVCards)(const QByteArray &bytes);

    // The library's one exported function, which returns its table.
    using Entry = const EdsLibrary *(*)();
    static constexpr const char *entryName = "tamsel_eds_library";

    // The table, loaded once (any thread); nullptr when the library is missing or broken.
    static const EdsLibrary *get();
};
