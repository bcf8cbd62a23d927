#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <utility>

#include "Platform/CalendarStore.h"
#include "Support/Service.h"

class CalendarPrefs;
class Preferences;
class QJSEngine;
class QQmlEngine;

// The one owner of calendar and reminders access: publishes the events of today and the next
// seven days and the open reminders of the chosen list, loads only what a tile on the bar or a
// switched-on reminder kind needs, and adds and completes reminders.
class EventKitService : public Service, public SharedInstance<EventKitService>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(Access calendarAccess READ calendarAccess NOTIFY calendarAccessChanged)
    Q_PROPERTY(Access remindersAccess READ remindersAccess NOTIFY remindersAccessChanged)
    // For QML, which cannot reach the enum's values through the singleton instance.
    Q_PROPERTY(bool calendarGranted READ calendarGranted NOTIFY calendarAccessChanged)
    Q_PROPERTY(QString calendarProblem READ calendarProblem NOTIFY calendarAccessChanged)
    Q_PROPERTY(QString calendarPrompt READ calendarPrompt NOTIFY calendarAccessChanged)

public:
    enum Access { notDetermined, granted, denied };
    Q_ENUM(Access)

    struct Options
    {
        CalendarStore *store = nullptr;
        Preferences *prefs = nullptr;
        bool demo = false;
        std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
        int reloadIntervalMs = 300000;
        // Where calendars are set up on this desktop, opened when access was refused.
        std::function<void()> openCalendarSetup;
        // Settings that decide what loads; none: not wanted.
        CalendarPrefs *settings = nullptr;
    };

    explicit EventKitService(Options options, QObject *parent = nullptr);
    ~EventKitService() override;

    CalendarStore &store() const { return *m_store; }
    const QList<CalendarEvent> &events() const { return m_events; }
    const QList<Reminder> &reminders() const { return m_reminders; }
    Access calendarAccess() const { return m_calendarAccess; }
    Access remindersAccess() const { return m_remindersAccess; }
    bool calendarGranted() const { return m_calendarAccess == granted; }
    QString calendarProblem() const { return problemFor(m_calendarAccess); }
    QString calendarPrompt() const { return promptFor(m_calendarAccess); }
    // What the calendar tiles say while no calendar can be read, and what a click on them does
    // (see requestAccess); nothing once granted.
    static std::pair<QString, QString> accessTexts(Access access);
    static QString problemFor(Access access) { return accessTexts(access).first; }
    static QString promptFor(Access access) { return accessTexts(access).second; }
    QDateTime now() const { return m_options.now(); }

    Q_INVOKABLE void reload();
    void requestAccess(CalendarStore::EntityType type);
    Q_INVOKABLE void requestEventAccess() { requestAccess(CalendarStore::EntityType::event); }
    Q_INVOKABLE void requestRemindersAccess() { requestAccess(CalendarStore::EntityType::reminder); }
    // False when there is no list to add to; the caller keeps what the user typed.
    bool addReminder(const QString &title);
    void complete(const Reminder &reminder);

    // The running or next timed event on the day of `after`.
    std::optional<CalendarEvent> nextEvent(const QDateTime &after) const;
    static std::optional<CalendarEvent> nextEvent(const QList<CalendarEvent> &events, const QDateTime &after);
    // Reminders with a due date first, earliest due first; then the oldest created first.
    static bool dueFirst(const Reminder &a, const Reminder &b);

    // The reminders lists for the Widget Options picker, as {title, id}.
    QVariantList reminderLists() const;

    static Access accessFrom(CalendarStore::Authorization authorization);

signals:
    void eventsChanged();
    void remindersChanged();
    void calendarAccessChanged();
    void remindersAccessChanged();

private:
    friend class SharedInstance<EventKitService>;
    static EventKitService *makeShared();
    // Runs while a calendar or reminders tile is on the bar or a setting uses calendar data.
    bool needed() const override;
    void poll() override { reload(); }
    bool wantsEvents() const;
    bool wantsReminders() const;
    std::optional<QStringList> selectedReminderLists() const;
    void readAccess();
    void setEvents(QList<CalendarEvent> events);
    void setReminders(QList<Reminder> reminders);
    void publishSamples();

    Options m_options;
    QPointer<CalendarStore> m_store;
    // Reminders load for their own tile only; the service's gate is the calendar tiles'.
    KindGate *m_remindersGate = nullptr;
    QList<CalendarEvent> m_events;
    QList<Reminder> m_reminders;
    Access m_calendarAccess = notDetermined;
    Access m_remindersAccess = notDetermined;
    QTimer m_reloadSoon;
    quint64 m_eventsGeneration = 0;
    quint64 m_remindersGeneration = 0;
};
