#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include "Support/Setting.h"

// The calendar family's settings: meeting reminders, the reminders list shown, and where the
// calendars are read from (kept in the settings file only, read once at launch).
class CalendarPrefs : public QObject, public SharedSettings<CalendarPrefs>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool meetingReminders READ meetingReminders WRITE setMeetingReminders NOTIFY meetingRemindersChanged)
    Q_PROPERTY(QVariant remindersListID READ remindersListIDValue WRITE setRemindersListIDValue NOTIFY remindersListIDChanged)

public:
    explicit CalendarPrefs(UserDefaults &defaults, QObject *parent = nullptr);

    bool meetingReminders() const { return m_meetingReminders.get(); }
    void setMeetingReminders(bool value) { m_meetingReminders.set(value); }
    std::optional<QString> remindersListID() const { return m_remindersListID.get(); }
    void setRemindersListID(const std::optional<QString> &value) { m_remindersListID.set(value); }
    // "auto", "eds" or "folder"; empty: "auto".
    QString calendarBackend() const { return m_calendarBackend.get(); }
    // The folder of .ics files; empty: the default one.
    QString calendarFolder() const { return m_calendarFolder.get(); }
    QVariant remindersListIDValue() const;
    void setRemindersListIDValue(const QVariant &value);

signals:
    void meetingRemindersChanged();
    void remindersListIDChanged();

private:
    Setting<bool> m_meetingReminders;
    Setting<std::optional<QString>> m_remindersListID;
    Setting<QString> m_calendarBackend;
    Setting<QString> m_calendarFolder;
};
