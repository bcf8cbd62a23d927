import QtQuick
import Tamsel

// Today's and this week's drinks, a button that logs one more of the last kind, every kind and
// an undo in the right-click menu; a click opens the week and the limit.
Item {
    id: root
    readonly property Component popover: panel
    implicitWidth: tile.implicitWidth
    implicitHeight: tile.implicitHeight

    readonly property color accent: WidgetEnvironment.widgetTint.valid ? WidgetEnvironment.widgetTint : AppColors.pink
    readonly property color warning: AppColors.warning

    // A mouse area takes the right click, so the bar's own menu does not open as well; the
    // plus button above it keeps its clicks to itself.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onClicked: (mouse) => mouse.button === Qt.RightButton ? menu.popup() : PopoverHost.toggle(root, panel)
    }
    TileMenu {
        id: menu
        items: {
            const list = DrinkLog.kindTitles.map((title, kind) => ({text: title, id: String(kind)}))
            list.push({separator: true}, {text: qsTr("Remove Last Drink"), id: "removeLast"})
            return list
        }
        onTriggered: (id) => id === "removeLast" ? DrinkLog.removeLast() : DrinkLog.add(Number(id))
    }

    Tile {
        id: tile
        readonly property color primary: WidgetEnvironment.primary
        anchors.fill: parent
        horizontalPadding: 12

        Row {
            spacing: 10
            SymbolIcon {
                objectName: "glass"
                anchors.verticalCenter: parent.verticalCenter
                name: "wineglass"
                size: 20
                color: DrinkLog.isOverLimit ? root.warning : root.accent
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 1
                Text {
                    objectName: "todayLine"
                    text: DrinkLog.todayLine
                    textFormat: Text.PlainText
                    color: tile.primary
                    font.pixelSize: WidgetEnvironment.Headline
                    font.weight: Font.DemiBold
                }
                Text {
                    objectName: "weekLine"
                    text: DrinkLog.weekLine
                    textFormat: Text.PlainText
                    color: DrinkLog.isOverLimit ? root.warning
                                                : tile.WidgetEnvironment.secondary
                    font.pixelSize: WidgetEnvironment.Footnote
                    font.weight: Font.Medium
                }
            }
            Rectangle {
                objectName: "plus"
                anchors.verticalCenter: parent.verticalCenter
                width: 30
                height: 30
                radius: 15
                antialiasing: true
                color: Qt.alpha(root.accent, 0.75)
                SymbolIcon {
                    anchors.centerIn: parent
                    name: "plus"
                    size: 16
                    color: "white"
                }
                MouseArea {
                    objectName: "plusArea"
                    anchors.fill: parent
                    onClicked: DrinkLog.add(DrinkLog.lastKind)
                }
                HelpText { text: DrinkLog.plusHelp }
            }
        }
    }
    HelpText { text: qsTr("Drinks you log today and this week · click for the week and your limit") }

    Component {
        id: panel
        Loader { source: "DrinksPanel.qml" }
    }
}
