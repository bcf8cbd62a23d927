import QtQuick
import Tamsel

// Icons of the running applications; a click brings one to the front, a dot marks the active.
Item {
    id: root
    implicitWidth: tile.implicitWidth
    implicitHeight: tile.implicitHeight

    AppSwitcherModel { id: switcher }

    Tile {
        id: tile
        readonly property color primary: WidgetEnvironment.primary
        anchors.fill: parent
        horizontalPadding: 10

        Row {
            spacing: 6
            WindowListNote {
                visible: switcher.missesWindows && switcher.items.length === 0
                width: Math.min(implicitWidth, 160)
            }
            Repeater {
                model: switcher.items
                Item {
                    id: item
                    required property var modelData
                    width: 36
                    height: 36
                    Image {
                        anchors.fill: parent
                        sourceSize: Qt.size(72, 72)
                        source: item.modelData.icon
                    }
                    Rectangle {
                        objectName: "activeDot"
                        visible: item.modelData.active
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: parent.height - 2 + 5
                        width: 4
                        height: 4
                        radius: 2
                        color: tile.primary
                        opacity: 0.7
                    }
                    TapHandler { onTapped: switcher.activate(item.modelData.window) }
                    HelpText { text: item.modelData.name }
                }
            }
        }
    }
}
