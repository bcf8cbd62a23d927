/*
 * Presents the service's reminders to QML and sends the user's actions back to it. The getters
 * read the service directly, and both of its signals are passed on as one changed signal. A click
 * leads either to the open list or to a request for access, depending on the access at that
 * moment.
 */
#include "Widgets/Calendar/RemindersModel.h"

#include "Widgets/Calendar/CalendarActions.h"
#include "Support/DateFormats.h"
#include "Support/TextTrim.h"

RemindersModel::RemindersModel(EventKitService *service, QObject *parent)
    : QObject(parent)
    , m_service(service ? service : &EventKitService::shared())
{
    connect(m_service, &EventKitService::remindersChanged, this, &RemindersModel::changed);
    connect(m_service, &EventKitService::remindersAccessChanged, this, &RemindersModel::changed);
}

QString RemindersModel::headlineFor(EventKitService::Access access, const QList<Reminder> &reminders)
{
    // Without access the text explains the problem, and the reminders are not looked at.
    switch (access) {
    case EventKitService::notDetermined:
    case EventKitService::denied:
        return EventKitService::problemFor(access);
    case EventKitService::granted:
        break;
    }
    // An untitled first reminder gives the same text as an empty list.
    const QString title = reminders.isEmpty() ? QString() : reminders.first().title.value_or(QString());
    return title.isEmpty() ? tr("All done") : title;
}

QString RemindersModel::trimDraft(const QString &draft)
{
    return trimSpaceSeparators(draft);
}

QVariantList RemindersModel::rows() const
{
    QVariantList list;
    const QDateTime now = m_service->now();
    const QList<Reminder> &reminders = m_service->reminders();
    // Rows keep the service's order from its first entry, so a row number is also the index that
    // complete() uses.
    for (qsizetype i = 0; i < std::min<qsizetype>(shownRows, reminders.size()); ++i) {
        const Reminder &r = reminders[i];
        const QString title = r.title.value_or(QString());
        const std::optional<QDateTime> due = r.due();
        // A reminder without a due date is never overdue.
        list.append(QVariantMap{{QStringLiteral("title"), title.isEmpty() ? tr("Untitled") : title},
                                {QStringLiteral("due"), due ? DateFormats::abbreviatedDate(due->date()) : QString()},
                                {QStringLiteral("overdue"), due && *due < now}});
    }
    return list;
}

bool RemindersModel::click()
{
    if (granted())
        return true;
    m_service->requestRemindersAccess();
    return false;
}

bool RemindersModel::submit(const QString &draft)
{
    const QString title = trimDraft(draft);
    // A blank draft stops here and does not reach the service.
    return !title.isEmpty() && m_service->addReminder(title);
}

void RemindersModel::complete(int row)
{
    // The row comes from the view and may no longer exist once the list has shrunk; such a row is
    // ignored.
    if (row >= 0 && row < m_service->reminders().size())
        m_service->complete(m_service->reminders()[row]);
}

void RemindersModel::openReminders()
{
    // Desktops have no separate task program; calendar programs show tasks.
    CalendarActions::openCalendar();
}
