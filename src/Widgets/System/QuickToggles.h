#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

#include "Platform/CommandRunner.h"
#include "Support/Service.h"

class AppearancePortal;
class DisplaySleepHold;
class PulseAudio;
class Preferences;
class QJSEngine;
class QQmlEngine;

// The four switches of the quick-toggles tile: dark mode, keeping the display awake, muting
// the sound output and hiding the desktop icons, each through the running desktop's own means
// where it has one.
// Dark mode follows the desktop's appearance setting at all times; mute follows the sound
// server's announcements while the tile is on the bar; Xfce's desktop icons, which announce
// nothing, are read again when the tile appears and every 10 s while it is on the bar.
class QuickToggles : public Service, public SharedInstance<QuickToggles>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool darkMode READ darkMode NOTIFY darkModeChanged)
    Q_PROPERTY(bool muted READ muted NOTIFY mutedChanged)
    Q_PROPERTY(bool keepAwake READ keepAwake NOTIFY keepAwakeChanged)
    Q_PROPERTY(bool desktopIconsHidden READ desktopIconsHidden NOTIFY desktopIconsHiddenChanged)
    // Whether the switch acts on this desktop; elsewhere the tile offers it dimmed, saying why.
    Q_PROPERTY(bool canSwitchDarkMode READ canSwitchDarkMode CONSTANT)
    Q_PROPERTY(bool canHideDesktopIcons READ canHideDesktopIcons CONSTANT)

public:
    static constexpr int intervalMs = 10000;

    enum class Desktop { Gnome, Kde, Xfce, Other };
    // From XDG_CURRENT_DESKTOP ("ubuntu:GNOME", "KDE", "XFCE").
    static Desktop desktopFrom(const QString &currentDesktop);

    using Runner = std::function<void(const QString &, const QStringList &, QObject *, CommandRunner::Callback)>;
    struct Options
    {
        Preferences *preferences = nullptr;
        DisplaySleepHold *hold = nullptr;     // taken as a child
        AppearancePortal *portal = nullptr;   // taken as a child; none: the fallback below
        std::function<bool()> systemIsDark;   // without a portal, asked once
        Runner run;
        Desktop desktop = Desktop::Other;
        PulseAudio *audio = nullptr;          // the sound server; none: never muted
    };


    explicit QuickToggles(Options services, QObject *parent = nullptr);
    ~QuickToggles() override;

    bool darkMode() const { return m_darkMode; }
    bool muted() const { return m_muted; }
    bool keepAwake() const { return m_keepAwake; }
    bool desktopIconsHidden() const { return m_desktopIconsHidden; }
    bool canSwitchDarkMode() const { return darkModeCommand(m_services.desktop, true).has_value(); }
    // Only Xfce's desktop has icons this program can switch.
    bool canHideDesktopIcons() const { return m_services.desktop == Desktop::Xfce; }
    bool isTicking() const { return isPolling(); }

    // Nothing while the tile is not on the bar.
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void toggleDarkMode();
    Q_INVOKABLE void toggleMute();
    Q_INVOKABLE void toggleKeepAwake();
    Q_INVOKABLE void toggleDesktopIcons();

    // The command that switches the appearance on this desktop, or none.
    static std::optional<std::pair<QString, QStringList>> darkModeCommand(Desktop desktop, bool dark);

signals:
    void darkModeChanged();
    void mutedChanged();
    void keepAwakeChanged();
    void desktopIconsHiddenChanged();

private:
    void setDarkMode(bool dark);
    void setDesktopIconsHidden(bool hidden);
    friend class SharedInstance<QuickToggles>;
    static QuickToggles *makeShared();
    void poll() override { refresh(); }
    void onStart() override;
    void onStop() override;
    void readMute();

    Options m_services;
    bool m_darkMode = false;
    bool m_muted = false;
    bool m_keepAwake = false;
    bool m_desktopIconsHidden = false;
};
