/*
 * Exposes the water settings to QML and C++ as properties, each backed by a Setting member that
 * its getter and setter pass through to. The values are not checked here, so the code that uses
 * them has to cope with odd ones.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "Support/Setting.h"

// The water family's settings and today's count.
class WaterPrefs : public QObject, public SharedSettings<WaterPrefs>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int waterGoal READ waterGoal WRITE setWaterGoal NOTIFY waterGoalChanged)
    Q_PROPERTY(int waterInterval READ waterInterval WRITE setWaterInterval NOTIFY waterIntervalChanged)
    Q_PROPERTY(bool waterReminders READ waterReminders WRITE setWaterReminders NOTIFY waterRemindersChanged)
    Q_PROPERTY(int waterCount READ waterCount WRITE setWaterCount NOTIFY waterCountChanged)
    Q_PROPERTY(QString waterDay READ waterDay WRITE setWaterDay NOTIFY waterDayChanged)

public:
    explicit WaterPrefs(UserDefaults &defaults, QObject *parent = nullptr);

    int waterGoal() const { return m_waterGoal.get(); }
    // A goal of 0 or less is passed on as it is; WaterTracker::level() divides by at least 1 for
    // that reason.
    void setWaterGoal(int value) { m_waterGoal.set(value); }
    int waterInterval() const { return m_waterInterval.get(); }
    // In minutes. WaterTracker::next() treats anything below 5 as 5.
    void setWaterInterval(int value) { m_waterInterval.set(value); }
    bool waterReminders() const { return m_waterReminders.get(); }
    void setWaterReminders(bool value) { m_waterReminders.set(value); }
    int waterCount() const { return m_waterCount.get(); }
    void setWaterCount(int value) { m_waterCount.set(value); }
    QString waterDay() const { return m_waterDay.get(); }
    // The local date the count belongs to, as yyyy-MM-dd. WaterTracker sets the count to 0 when
    // this differs from today.
    void setWaterDay(const QString &value) { m_waterDay.set(value); }

signals:
    void waterGoalChanged();
    void waterIntervalChanged();
    void waterRemindersChanged();
    void waterCountChanged();
    void waterDayChanged();

private:
    Setting<int> m_waterGoal;
    Setting<int> m_waterInterval;
    Setting<bool> m_waterReminders;
    Setting<int> m_waterCount;
    Setting<QString> m_waterDay;
};
