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
            tint: "#5856D6"
            help: qsTr("Dark Mode")
            onAction: QuickToggles.toggleDarkMode()
        }
        ToggleCircle {
            symbol: "cup.and.saucer.fill"
            isOn: QuickToggles.keepAwake
            tint: "#FF9500"
            help: qsTr("Keep Awake — the display won't sleep")
            onAction: QuickToggles.toggleKeepAwake()
        }
        ToggleCircle {
            symbol: QuickToggles.muted ? "speaker.slash.fill" : "speaker.wave.2.fill"
            isOn: QuickToggles.muted
            tint: "#FF3B30"
            help: qsTr("Mute")
            onAction: QuickToggles.toggleMute()
        }
        ToggleCircle {
            symbol: "eye.slash.fill"
            isOn: QuickToggles.desktopIconsHidden
            tint: "#30B0C7"
            help: qsTr("Hide Desktop Icons")
            onAction: QuickToggles.toggleDesktopIcons()
        }
    }
}
