import QtQuick
import Tamsel

// The pinned applications in a row, with a dot under those that have a window. Dropping
// desktop entries onto the tile pins them; "+" opens the most-used applications.
Item {
    id: root
    readonly property Component popover: panel
    implicitWidth: tile.implicitWidth
    implicitHeight: tile.implicitHeight

    AppsModel { id: apps }

    Tile {
        id: tile
        readonly property color primary: WidgetEnvironment.primary
        readonly property color secondary: WidgetEnvironment.secondary
        anchors.fill: parent
        horizontalPadding: 8

        AccentTinted { id: tint; fallback: tile.primary }

        Row {
            spacing: 6

            Row {
                visible: apps.apps.length === 0
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "plus.app"
                    size: 12
                    color: tile.secondary
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Drop apps here")
                    color: tile.secondary
                    font.pixelSize: WidgetEnvironment.Body
                }
            }

            Repeater {
                model: apps.apps
                AppIconButton {
                    required property var modelData
                    anchors.verticalCenter: parent.verticalCenter
                    app: modelData
                    model: apps
                }
            }

            Item {
                id: plus
                objectName: "suggestionsButton"
                anchors.verticalCenter: parent.verticalCenter
                width: 22
                height: 22
                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    color: Qt.alpha(tile.primary, 0.1)
                }
                SymbolIcon {
                    anchors.centerIn: parent
                    name: "plus"
                    size: 13
                    font.weight: Font.Bold
                    color: tint.color
                }
                TapHandler { onTapped: PopoverHost.toggle(plus, panel) }
                HelpText { text: qsTr("Add your most-used apps") }
            }
        }
    }

    DropArea {
        anchors.fill: parent
        onEntered: (drag) => drag.accepted = drag.hasUrls
        onDropped: (drop) => {
            if (apps.drop(drop.urls))
                drop.accept(Qt.CopyAction)
        }
    }

    // Loaded by address when it opens: its controls and their style would otherwise load with
    // the bar.
    Component {
        id: panel
        Loader { source: "AppsPanel.qml" }
    }
}
