/*
 * Binds each countdown setting to its key in the given defaults and to its own change signal.
 */
#include "Widgets/Countdown/CountdownPrefs.h"

CountdownPrefs::CountdownPrefs(UserDefaults &defaults, QObject *parent)
    : QObject(parent)
    , m_countdownTitle(this, &CountdownPrefs::countdownTitleChanged, defaults, QStringLiteral("countdownTitle"))
    , m_countdownDate(this, &CountdownPrefs::countdownDateChanged, defaults, QStringLiteral("countdownDate"))
{
}
