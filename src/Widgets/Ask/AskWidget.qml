import QtQuick
import Tamsel

// Opens the assistant chat, on a click or when the open-widget request names "ask".
Item {
    id: root
    readonly property Component popover: chat
    implicitWidth: tile.implicitWidth
    implicitHeight: tile.implicitHeight

    Tile {
        id: tile
        readonly property color primary: WidgetEnvironment.primary
        anchors.fill: parent
        horizontalPadding: 12

        Row {
            spacing: 10
            GradientSymbol {
                anchors.verticalCenter: parent.verticalCenter
                name: "sparkles"
                size: 20
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 1
                Text {
                    text: qsTr("Ask")
                    color: tile.WidgetEnvironment.secondary
                    font.pixelSize: WidgetEnvironment.Footnote
                    font.weight: Font.Medium
                }
                Text {
                    text: qsTr("On-device AI")
                    color: tile.primary
                    font.pixelSize: WidgetEnvironment.Body
                    font.weight: Font.DemiBold
                }
            }
        }
    }

    // Looks for the model once the tile is on the bar, so the panel opens knowing.
    Component.onCompleted: AskAssistant.recheck()
    TapHandler { onTapped: PopoverHost.toggle(root, chat) }
    HelpText { text: qsTr("Ask an on-device AI · nothing leaves this computer") }

    Connections {
        target: AppNotifications
        function onOpenWidget(kind) {
            // Opened, never toggled: a second request leaves the chat open.
            if (kind === "ask")
                PopoverHost.open(root, chat)
        }
    }

    Component {
        id: chat
        Loader { source: "AskView.qml" }
    }
}
