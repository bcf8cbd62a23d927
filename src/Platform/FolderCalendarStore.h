#pragma once

#include <QFileSystemWatcher>
#include <QThreadPool>
#include <QTimer>

#include "Platform/CalendarStore.h"

// Calendars kept as .ics files in a folder (the vdir layout that sync tools write): one
// subfolder per calendar or task list, one item per file, with optional "displayname" and
// "color" files. .ics files directly in the folder form one more calendar. Files are read and
// written on a worker thread, one job at a time; writes are atomic.
class FolderCalendarStore : public CalendarStore
{
    Q_OBJECT
public:
    // `root` is watched for changes, which are reported after `settle` ms of quiet.
    explicit FolderCalendarStore(const QString &root, QObject *parent = nullptr, int settle = 500);
    ~FolderCalendarStore() override;

    QString root() const { return m_root; }

    Authorization authorizationStatus(EntityType type) const override;
    void requestFullAccess(EntityType type, std::function<void()> done) override;
    QList<CalendarInfo> calendars(EntityType type) const override;
    std::optional<CalendarInfo> defaultCalendarForNewReminders() const override;
    void fetchEvents(const QDateTime &start, const QDateTime &end, EventsDone done) override;
    void fetchIncompleteReminders(const std::optional<QStringList> &lists, RemindersDone done) override;
    void saveNewReminder(const QString &title, const QString &listIdentifier, Done done) override;
    void completeReminder(const Reminder &reminder, Done done) override;

    // What a scan of the folder found; public for the worker's helpers.
    struct Collection
    {
        CalendarInfo info;
        QString path;
        bool events = false;
        bool tasks = false;
        bool operator==(const Collection &) const = default;
    };
    struct Scan
    {
        Authorization status = Authorization::notDetermined;
        QList<Collection> collections;
        bool operator==(const Scan &) const = default;
    };

private:
    void take(const Scan &scan);
    void watch();

    QString m_root;
    Scan m_scan;
    QThreadPool m_worker;
    QFileSystemWatcher m_watcher;
    QTimer m_settle;
};
