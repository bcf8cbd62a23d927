/*
 * Loads events and reminders from a calendar store and publishes them as sorted lists with change
 * signals. Triggers such as the poll, a store change or a changed setting lead to reload(), which
 * reads access again, checks what is wanted and starts the fetches. Their answers come back
 * through callbacks, pass a generation check and reach setEvents() or setReminders(), which signal
 * only real changes. In demo mode reload() publishes samples instead and leaves the store alone.
 * Adding a reminder ends in another reload, while completing one also edits the published list
 * directly.
 */
#include "Widgets/Calendar/EventKitService.h"

#include <QTimeZone>

#include <algorithm>

#include "Platform/CalendarBackends.h"
#include "Platform/DesktopApps.h"
#include "Preferences.h"
#include "Widgets/Calendar/CalendarDemo.h"
#include "Widgets/Calendar/CalendarPrefs.h"

namespace {

using EntityType = CalendarStore::EntityType;

} // namespace

// Wires the service to the process-wide store and preferences. The backend choice and folder are
// read inside the factory function, so they are looked up when the store calls it, not here.
EventKitService *EventKitService::makeShared()
{
    Options options;
    options.store = &CalendarStore::shared([] {
        const CalendarPrefs &settings = CalendarPrefs::shared();
        return new CalendarBackends(CalendarBackends::choiceFrom(settings.calendarBackend()), settings.calendarFolder());
    });
    options.prefs = &Preferences::shared();
    options.settings = &CalendarPrefs::shared();
    options.demo = Demo::isOn();
    options.openCalendarSetup = [] { DesktopApps::shared().openDefaultApplication(QStringLiteral("text/calendar")); };
    return new EventKitService(options);
}

// The base class reads options.prefs before the options are moved into m_options. m_store and the
// reminders gate then read from m_options, so m_options has to stay declared ahead of them.
EventKitService::EventKitService(Options options, QObject *parent)
    : Service(ServiceKey::calendar, options.prefs, parent)
    , m_options(std::move(options))
    , m_store(m_options.store)
    , m_remindersGate(new KindGate(ServiceKey::reminders, m_options.prefs, this))
{
    connect(m_remindersGate, &KindGate::openChanged, this, &EventKitService::updateRunning);
    // Demo mode counts as granted without asking the store, so the tiles show the samples instead
    // of an access prompt.
    if (m_options.demo) {
        m_calendarAccess = granted;
        m_remindersAccess = granted;
    } else {
        readAccess();
    }
    connect(m_store, &CalendarStore::changed, this, &EventKitService::reload);

    // Settings that decide what loads: each change reloads once the current event is handled.
    m_reloadSoon.setSingleShot(true);
    // One single-shot timer serves all these settings: starting it again while it is pending only
    // restarts it, so several changes in one go end in one reload.
    m_reloadSoon.setInterval(0);
    connect(&m_reloadSoon, &QTimer::timeout, this, &EventKitService::reload);
    auto soon = [this] { m_reloadSoon.start(); };
    if (Preferences *prefs = m_options.prefs)
        connect(prefs, &Preferences::enabledWidgetsChanged, this, soon);
    if (CalendarPrefs *settings = m_options.settings) {
        connect(settings, &CalendarPrefs::remindersListIDChanged, this, soon);
        connect(settings, &CalendarPrefs::meetingRemindersChanged, this, soon);
    }
    // Whoever holds the service open (trip alerts, say) reads its events.
    connect(&gate(), &KindGate::openChanged, this, soon);
    // The first load waits for the event loop, which lets the creator connect to the signals
    // before any list is published.
    m_reloadSoon.start();

    // The default of 300000 ms makes poll() reload every five minutes while the service runs.
    setPollInterval(std::chrono::milliseconds(m_options.reloadIntervalMs));
}

EventKitService::~EventKitService() = default;

EventKitService::Access EventKitService::accessFrom(CalendarStore::Authorization authorization)
{
    switch (authorization) {
    case CalendarStore::Authorization::granted:
        return granted;
    case CalendarStore::Authorization::notDetermined:
        return notDetermined;
    case CalendarStore::Authorization::denied:
        break;
    }
    // Shared end of the switch: a value outside the three cases also counts as denied.
    return denied;
}

std::pair<QString, QString> EventKitService::accessTexts(Access access)
{
    switch (access) {
    case notDetermined:
        //: Neither the calendar server nor a calendar folder was found.
        return {tr("No calendar found"),
                //: A click searches for the calendar server and the calendar folder again.
                tr("Click to look again")};
    case denied:
        //: The calendar server refused, or the calendar folder is unreadable.
        return {tr("Calendar can't be read"),
                //: A click opens the desktop's default calendar program, where calendars are set up.
                tr("Click to open your calendar app")};
    case granted:
        break;
    }
    return {};
}

// Both states are read before either signal goes out, and each signal is sent only when its own
// state changed. reload() calls this every time, so unchanged access must stay silent.
void EventKitService::readAccess()
{
    if (!m_store)
        return;
    const Access events = accessFrom(m_store->authorizationStatus(EntityType::event));
    const Access reminders = accessFrom(m_store->authorizationStatus(EntityType::reminder));
    if (events != m_calendarAccess) {
        m_calendarAccess = events;
        emit calendarAccessChanged();
    }
    if (reminders != m_remindersAccess) {
        m_remindersAccess = reminders;
        emit remindersAccessChanged();
    }
}

// Events are wanted by an open gate or by the meeting reminders setting, so reminders can fire
// with no calendar tile on the bar.
bool EventKitService::wantsEvents() const
{
    return gate().isOpen() || (m_options.settings && m_options.settings->meetingReminders());
}

bool EventKitService::needed() const
{
    // A panel open on the service counts as much as a tile.
    return gate().isOpen() || wantsEvents() || m_remindersGate->isOpen();
}

bool EventKitService::wantsReminders() const
{
    return m_remindersGate->kindOnBar();
}

// An empty result means no restriction: reload() hands it to the fetch as all lists, and
// addReminder() falls back to the default list. The stored id is checked against the store's
// current lists on each call.
std::optional<QStringList> EventKitService::selectedReminderLists() const
{
    const std::optional<QString> id = m_options.settings ? m_options.settings->remindersListID() : std::nullopt;
    if (!id || !m_store)
        return std::nullopt;
    const QList<CalendarInfo> lists = m_store->calendars(EntityType::reminder);
    // A list that no longer exists means all lists.
    const bool exists =
        std::any_of(lists.begin(), lists.end(), [&](const CalendarInfo &info) { return info.identifier == *id; });
    return exists ? std::optional<QStringList>(QStringList{*id}) : std::nullopt;
}

// Identifiers are numbered by position, so unchanged samples keep theirs from one reload to the
// next. The lists go through the same setters as fetched data.
void EventKitService::publishSamples()
{
    QList<CalendarEvent> events;
    int n = 0;
    for (const Demo::Event &e : Demo::events(m_options.now())) {
        CalendarEvent event;
        event.identifier = QStringLiteral("demo-event-%1").arg(++n);
        event.title = e.title;
        event.start = e.start;
        event.end = e.end;
        event.url = e.url;
        if (!e.location.isEmpty())
            event.location = e.location;
        event.calendar = {QStringLiteral("demo-calendar-%1").arg(n), e.calendarTitle, e.color};
        events.append(event);
    }
    QList<Reminder> reminders;
    n = 0;
    for (const Demo::Reminder &r : Demo::reminders()) {
        Reminder reminder;
        reminder.identifier = QStringLiteral("demo-reminder-%1").arg(++n);
        reminder.title = r.title;
        reminder.list = {QStringLiteral("demo-reminders"), QString(), r.color};
        reminders.append(reminder);
    }
    setEvents(events);
    setReminders(reminders);
}

void EventKitService::reload()
{
    // A direct call also covers a queued reload, so the timer is stopped to avoid loading twice.
    m_reloadSoon.stop();
    if (m_options.demo) {
        publishSamples();
        return;
    }
    if (!m_store)
        return;
    // Read afresh each time: a calendar set up after start shows without a restart.
    readAccess();
    // Each kind needs both access and a use for it; one can load while the other is skipped.
    const bool events = m_calendarAccess == granted && wantsEvents();
    const bool reminders = m_remindersAccess == granted && wantsReminders();
    updateRunning();

    // An answer may arrive after the service is gone, so the callbacks hold a guarded pointer and
    // test it first.
    QPointer<EventKitService> self(this);
    if (events) {
        const QDateTime now = m_options.now();
        const QDateTime start = now.date().startOfDay(now.timeZone());
        // The window ends at the start of the eighth day after today. On the 3rd it runs from
        // midnight of the 3rd to midnight beginning the 11th, so the 10th is the last full day. If
        // that date can't be formed, the window is empty.
        const QDate lastDay = now.date().addDays(8);
        const QDateTime end = lastDay.isValid() ? lastDay.startOfDay(now.timeZone()) : start;
        // Only the newest fetch may publish; an older answer arriving late is dropped.
        const quint64 generation = ++m_eventsGeneration;
        m_store->fetchEvents(start, end, [self, generation](QList<CalendarEvent> list) {
            if (!self || generation != self->m_eventsGeneration)
                return;
            // nextEvent() and DayPlanModel::next() return the first match, which is the earliest
            // only because of this order. Events with equal starts keep the store's order.
            std::stable_sort(list.begin(), list.end(),
                             [](const CalendarEvent &a, const CalendarEvent &b) { return a.start < b.start; });
            self->setEvents(std::move(list));
        });
    }
    if (reminders) {
        // Counted apart from the events, so a new events fetch doesn't discard a reminders answer
        // that is still under way. If fetches 5 and 6 overlap, the answer to 5 is dropped whenever
        // it arrives.
        const quint64 generation = ++m_remindersGeneration;
        m_store->fetchIncompleteReminders(selectedReminderLists(), [self, generation](QList<Reminder> list) {
            if (!self || generation != self->m_remindersGeneration)
                return;
            std::stable_sort(list.begin(), list.end(), &EventKitService::dueFirst);
            self->setReminders(std::move(list));
        });
    }
}

void EventKitService::setEvents(QList<CalendarEvent> events)
{
    // Polls often bring the same list; returning here spares the listeners an update.
    if (events == m_events)
        return;
    m_events = std::move(events);
    emit eventsChanged();
}

void EventKitService::setReminders(QList<Reminder> reminders)
{
    // Equality of reminders is their identity; a changed title or date is a change too.
    const bool same = reminders.size() == m_reminders.size()
                      && std::equal(reminders.begin(), reminders.end(), m_reminders.begin(),
                                    [](const Reminder &a, const Reminder &b) {
                                        return a == b && a.title == b.title && a.dueDate == b.dueDate
                                               && a.dueTime == b.dueTime && a.list == b.list;
                                    });
    // The new list is stored even when it compares as the same, because the comparison covers only
    // the fields above.
    m_reminders = std::move(reminders);
    if (!same)
        emit remindersChanged();
}

void EventKitService::requestAccess(CalendarStore::EntityType type)
{
    if (!m_store)
        return;
    // Asks the store for the current state instead of using the cached one, which may date from
    // the last reload.
    switch (m_store->authorizationStatus(type)) {
    case CalendarStore::Authorization::granted:
        return;
    case CalendarStore::Authorization::notDetermined: {
        QPointer<EventKitService> self(this);
        m_store->requestFullAccess(type, [self] {
            if (!self)
                return;
            self->readAccess();
            self->reload();
        });
        return;
    }
    case CalendarStore::Authorization::denied:
        // Linux has no privacy pane for calendars: they are set up in the calendar program.
        if (m_options.openCalendarSetup)
            m_options.openCalendarSetup();
        return;
    }
}

// Picks the chosen list if the store still has it, else the store's default. True means the save
// was handed to the store, not that it succeeded.
bool EventKitService::addReminder(const QString &title)
{
    if (m_options.demo || !m_store)
        return false;
    std::optional<CalendarInfo> target;
    if (const std::optional<QStringList> lists = selectedReminderLists())
        target = m_store->calendar(lists->first());
    if (!target)
        target = m_store->defaultCalendarForNewReminders();
    if (!target)
        return false;
    QPointer<EventKitService> self(this);
    // The outcome is ignored: either way the reload shows what the store now holds. Of this reload
    // and the one below, the later to start has the newest generation, so its answer counts.
    m_store->saveNewReminder(title, target->identifier, [self](bool) {
        if (self)
            self->reload();
    });
    reload();
    return true;
}

// The reminder leaves the published list at once, without waiting for the store. A later reload
// replaces the list with the store's answer. In demo mode only the published list changes.
void EventKitService::complete(const Reminder &reminder)
{
    if (!m_options.demo && m_store)
        m_store->completeReminder(reminder, {});
    QList<Reminder> rest = m_reminders;
    rest.removeIf([&](const Reminder &r) { return r == reminder; });
    // A reminder that wasn't in the list causes no signal.
    if (rest.size() != m_reminders.size()) {
        m_reminders = rest;
        emit remindersChanged();
    }
}

// Expects events sorted by start. At 10:30, an event from 10:00 to 11:00 is returned before one at
// 10:45, since it has not ended. One that began the day before is passed over even if still
// running.
std::optional<CalendarEvent> EventKitService::nextEvent(const QList<CalendarEvent> &events, const QDateTime &after)
{
    const QDate day = after.date();
    for (const CalendarEvent &e : events) {
        if (!e.allDay && e.end > after && e.start.toTimeZone(after.timeZone()).date() == day)
            return e;
    }
    return std::nullopt;
}

std::optional<CalendarEvent> EventKitService::nextEvent(const QDateTime &after) const
{
    return nextEvent(m_events, after);
}

bool EventKitService::dueFirst(const Reminder &a, const Reminder &b)
{
    static const QDateTime farFuture(QDate(4001, 1, 1), QTime(0, 0));
    static const QDateTime farPast(QDate(1, 1, 1), QTime(0, 0));
    const QDateTime dueA = a.due().value_or(farFuture);
    const QDateTime dueB = b.due().value_or(farFuture);
    if (dueA != dueB)
        return dueA < dueB;
    return a.creationDate.value_or(farPast) < b.creationDate.value_or(farPast);
}

QVariantList EventKitService::reminderLists() const
{
    QVariantList list;
    if (!m_store)
        return list;
    for (const CalendarInfo &info : m_store->calendars(EntityType::reminder))
        list.append(QVariantMap{{QStringLiteral("title"), info.title}, {QStringLiteral("id"), info.identifier}});
    return list;
}
