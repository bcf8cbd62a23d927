import QtQuick
import Tamsel

// Four round switches: dark mode, keep the display awake, mute the sound, hide desktop icons.
Tile {
    id: tile
    horizontalPadding: 10

    Component.onCompleted: QuickToggles.refresh()

    Row {
        spacing: 6
        ToggleCircle {
            symbol: "moon.fill"
            isOn: QuickToggles.darkMode
            available: QuickToggles.canSwitchDarkMode
            tint: AppColors.indigo
            help: available ? qsTr("Dark Mode")
                            : qsTr("Dark Mode can be switched here on GNOME and KDE Plasma; on this desktop, use its appearance settings")
            onAction: QuickToggles.toggleDarkMode()
        }
        ToggleCircle {
            symbol: "cup.and.saucer.fill"
            isOn: QuickToggles.keepAwake
            tint: AppColors.orange
            help: qsTr("Keep Awake — the display won't sleep")
            onAction: QuickToggles.toggleKeepAwake()
        }
        ToggleCircle {
            symbol: QuickToggles.muted ? "speaker.slash.fill" : "speaker.wave.2.fill"
            isOn: QuickToggles.muted
            tint: AppColors.red
            help: qsTr("Mute")
            onAction: QuickToggles.toggleMute()
        }
        ToggleCircle {
            symbol: "eye.slash.fill"
            isOn: QuickToggles.desktopIconsHidden
            available: QuickToggles.canHideDesktopIcons
            tint: AppColors.teal
            help: available ? qsTr("Hide Desktop Icons") : qsTr("Desktop icons can be hidden here on Xfce only")
            onAction: QuickToggles.toggleDesktopIcons()
        }
    }
}
