import QtQuick
import Tamsel

// A message or mail to someone in a few keystrokes; the composer opens on a click or on the
// "quick" hot key.
Item {
    id: root
    readonly property Component popover: composer

    readonly property color primary: WidgetEnvironment.primary
    readonly property color secondary: WidgetEnvironment.secondary
    implicitWidth: tile.implicitWidth
    implicitHeight: tile.implicitHeight

    Tile {
        id: tile
        anchors.fill: parent
        horizontalPadding: 12

        AccentTinted { id: tint; fallback: AppColors.brightBlue }

        Row {
            spacing: 10
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "paperplane.fill"
                size: 18
                color: tint.color
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 1
                Text {
                    text: qsTr("Quick")
                    font.pixelSize: WidgetEnvironment.Footnote
                    font.weight: Font.Medium
                    color: root.secondary
                }
                Text {
                    text: qsTr("Message or email")
                    font.pixelSize: WidgetEnvironment.Body
                    font.weight: Font.DemiBold
                    color: root.primary
                }
            }
        }
    }

    TapHandler { onTapped: PopoverHost.toggle(tile, composer) }
    HelpText { text: qsTr("Send a quick message or email") }

    Connections {
        target: AppNotifications
        function onOpenWidget(kind) {
            if (kind === "quick" && !PopoverHost.isOpen(tile))
                PopoverHost.open(tile, composer)
        }
    }

    Component {
        id: composer
        Loader { source: "QuickSendView.qml" }
    }
}
