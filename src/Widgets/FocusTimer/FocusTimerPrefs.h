/*
 * Holds the focus timer's length, its focus mode switch and its two hook names as separate
 * settings, each with its own change signal. Three setters pass the value straight on; the
 * length's setter clamps it first. FocusTimer reads these at the moment it needs them and keeps no
 * copy of the switch or the names.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "Support/Setting.h"

// The focus timer family's settings: the default length, and the desktop hooks run as a
// session starts and ends.
class FocusTimerPrefs : public QObject, public SharedSettings<FocusTimerPrefs>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int focusMinutes READ focusMinutes WRITE setFocusMinutes NOTIFY focusMinutesChanged)
    Q_PROPERTY(bool focusModeEnabled READ focusModeEnabled WRITE setFocusModeEnabled NOTIFY focusModeEnabledChanged)
    Q_PROPERTY(QString focusOnShortcut READ focusOnShortcut WRITE setFocusOnShortcut NOTIFY focusOnShortcutChanged)
    Q_PROPERTY(QString focusOffShortcut READ focusOffShortcut WRITE setFocusOffShortcut NOTIFY focusOffShortcutChanged)

public:
    // These bounds serve both setFocusMinutes() and the codec of m_focusMinutes. FocusTimer has
    // its own minMinutes and maxMinutes with the same values, so a change here needs one there.
    static constexpr int minFocusMinutes = 1;
    static constexpr int maxFocusMinutes = 600;

    explicit FocusTimerPrefs(UserDefaults &defaults, QObject *parent = nullptr);

    int focusMinutes() const { return m_focusMinutes.get(); }
    // Observers see the value as assigned first, then the one kept within range.
    void setFocusMinutes(int value);
    // Looked up at each start and stop of a run; while it is false, neither hook is run.
    bool focusModeEnabled() const { return m_focusModeEnabled.get(); }
    void setFocusModeEnabled(bool value) { m_focusModeEnabled.set(value); }
    QString focusOnShortcut() const { return m_focusOnShortcut.get(); }
    void setFocusOnShortcut(const QString &value) { m_focusOnShortcut.set(value); }
    QString focusOffShortcut() const { return m_focusOffShortcut.get(); }
    void setFocusOffShortcut(const QString &value) { m_focusOffShortcut.set(value); }

signals:
    void focusMinutesChanged();
    void focusModeEnabledChanged();
    void focusOnShortcutChanged();
    void focusOffShortcutChanged();

private:
    Setting<int, ClampedIntCodec<minFocusMinutes, maxFocusMinutes>> m_focusMinutes;
    Setting<bool> m_focusModeEnabled;
    Setting<QString> m_focusOnShortcut;
    Setting<QString> m_focusOffShortcut;
};
