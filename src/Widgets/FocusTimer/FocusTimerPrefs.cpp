/*
 * Ties the four focus settings to their stored keys, signals and defaults, and holds an assigned
 * length to the allowed range.
 */
#include "Widgets/FocusTimer/FocusTimerPrefs.h"

#include <algorithm>

FocusTimerPrefs::FocusTimerPrefs(UserDefaults &defaults, QObject *parent)
    : QObject(parent)
    , m_focusMinutes(this, &FocusTimerPrefs::focusMinutesChanged, defaults, QStringLiteral("focusMinutes"), 25)
    , m_focusModeEnabled(this, &FocusTimerPrefs::focusModeEnabledChanged, defaults, QStringLiteral("focusModeEnabled"),
                         false)
    , m_focusOnShortcut(this, &FocusTimerPrefs::focusOnShortcutChanged, defaults, QStringLiteral("focusOnShortcut"),
                        QStringLiteral("Tamsel Focus On"))
    , m_focusOffShortcut(this, &FocusTimerPrefs::focusOffShortcutChanged, defaults, QStringLiteral("focusOffShortcut"),
                         QStringLiteral("Tamsel Focus Off"))
{
}

void FocusTimerPrefs::setFocusMinutes(int value)
{
    const int kept = std::clamp(value, minFocusMinutes, maxFocusMinutes);
    // For 700 the kept value is 600, so show(700) runs before set(600). A value already in range,
    // such as 25, goes straight to set().
    if (kept != value)
        m_focusMinutes.show(value);
    m_focusMinutes.set(kept);
}
