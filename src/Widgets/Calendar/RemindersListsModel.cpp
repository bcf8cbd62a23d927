/*
 * Forwards the shared calendar service's list data to QML and holds no state of its own. Access
 * changes and store changes both end in the one changed signal, after which the getters read the
 * service afresh.
 */
#include "Widgets/Calendar/RemindersListsModel.h"

#include "Widgets/Calendar/EventKitService.h"

RemindersListsModel::RemindersListsModel(QObject *parent)
    : QObject(parent)
{
    EventKitService &calendars = EventKitService::shared();
    connect(&calendars, &EventKitService::remindersAccessChanged, this, &RemindersListsModel::changed);
    connect(&calendars.store(), &CalendarStore::changed, this, &RemindersListsModel::changed);
}

bool RemindersListsModel::available() const
{
    const EventKitService &service = EventKitService::shared();
    return service.remindersAccess() == EventKitService::granted && !service.reminderLists().isEmpty();
}

QVariantList RemindersListsModel::lists() const
{
    return EventKitService::shared().reminderLists();
}
