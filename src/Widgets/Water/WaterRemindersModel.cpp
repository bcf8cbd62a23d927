/*
 * Passes the reminder switch on to WaterPrefs and asks for notification permission when it goes
 * from off to on; setting the value it already has does nothing.
 */
#include "Widgets/Water/WaterRemindersModel.h"

#include "Support/Notifier.h"
#include "Widgets/Water/WaterPrefs.h"

WaterRemindersModel::WaterRemindersModel(QObject *parent)
    : WaterRemindersModel(WaterPrefs::shared(), &Notifier::askForPermission, parent)
{
}

WaterRemindersModel::WaterRemindersModel(WaterPrefs &prefs, std::function<void()> askForNotifications,
                                         QObject *parent)
    : QObject(parent)
    , m_prefs(prefs)
    , m_askForNotifications(std::move(askForNotifications))
{
}

void WaterRemindersModel::setWaterReminders(bool on)
{
    if (on == m_prefs.waterReminders())
        return;
    // Stored first, so the setting is already written when the permission request is made.
    m_prefs.setWaterReminders(on);
    if (on && m_askForNotifications)
        m_askForNotifications();
}
