#pragma once

#include <QPointer>

#include <functional>
#include <memory>

#include "Platform/CalendarStore.h"

// The calendar store the program uses, as the calendar family's settings choose it: "auto" (the
// desktop's calendar server when its registry answers, else the folder), "eds" or "folder",
// and the folder of .ics files (default $XDG_DATA_HOME/calendars). Every call goes to the
// backend in use.
class CalendarBackends : public CalendarStore
{
    Q_OBJECT
public:
    enum class Choice { automatic, eds, folder };
    using Factory = std::function<std::unique_ptr<CalendarStore>()>;

    // The backends of the program; an empty folder is the default one, "~/" the home folder.
    CalendarBackends(Choice choice, const QString &folder, QObject *parent = nullptr);
    // Tests give the choice and make the backends.
    CalendarBackends(Choice choice, Factory makeEds, Factory makeFolder, QObject *parent = nullptr);
    ~CalendarBackends() override;

    static Choice choiceFrom(const QString &stored);
    static QString defaultFolder();

    // The backend answering now: none while "auto" still waits for the calendar server.
    CalendarStore *active() const { return m_active; }

    Authorization authorizationStatus(EntityType type) const override;
    void requestFullAccess(EntityType type, std::function<void()> done) override;
    QList<CalendarInfo> calendars(EntityType type) const override;
    std::optional<CalendarInfo> defaultCalendarForNewReminders() const override;
    void fetchEvents(const QDateTime &start, const QDateTime &end, EventsDone done) override;
    void fetchIncompleteReminders(const std::optional<QStringList> &lists, RemindersDone done) override;
    void saveNewReminder(const QString &title, const QString &listIdentifier, Done done) override;
    void completeReminder(const Reminder &reminder, Done done) override;

private:
    CalendarStore *adopt(std::unique_ptr<CalendarStore> &slot, const Factory &make);
    void use(CalendarStore *store);
    // "auto": the server when it answers, the folder when it refuses.
    void settleAutomatic();

    Choice m_choice;
    Factory m_makeEds, m_makeFolder;
    std::unique_ptr<CalendarStore> m_eds, m_folder;
    CalendarStore *m_active = nullptr;
};
