#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

class WaterPrefs;

// The water family's section of the Notifications page: its switch asks for notifications.
class WaterRemindersModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit WaterRemindersModel(QObject *parent = nullptr);
    // `askForNotifications` is the notifier's unless a test replaces it.
    WaterRemindersModel(WaterPrefs &prefs, std::function<void()> askForNotifications, QObject *parent = nullptr);

    // As the user flips the switch; only a change to on asks.
    Q_INVOKABLE void setWaterReminders(bool on);

private:
    WaterPrefs &m_prefs;
    std::function<void()> m_askForNotifications;
};
