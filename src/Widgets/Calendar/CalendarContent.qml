import QtQuick
import Tamsel

// The chrome of the compact calendar tiles: their content while calendar access is granted,
// else what is wrong and what a click does about it.
//
//     CalendarContent { title: qsTr("Week"); content: Component { Row { ... } } }
Item {
    id: root

    property string title
    property Component content
    readonly property bool granted: EventKitService.calendarGranted

    implicitWidth: tile.implicitWidth
    implicitHeight: tile.implicitHeight

    Tile {
        id: tile
        readonly property color primary: WidgetEnvironment.primary
        anchors.fill: parent
        horizontalPadding: 12

        Loader {
            active: root.granted
            visible: active
            sourceComponent: root.content
        }
        Row {
            id: prompt
            visible: !root.granted
            spacing: 10
            AccentTinted { id: tint; fallback: AppColors.red }
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "calendar"
                size: 18
                color: tint.color
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 1
                Text {
                    text: root.title
                    textFormat: Text.PlainText
                    color: tile.WidgetEnvironment.secondary
                    font.pixelSize: WidgetEnvironment.Footnote
                    font.weight: Font.Medium
                }
                Text {
                    text: EventKitService.calendarProblem
                    textFormat: Text.PlainText
                    color: tile.primary
                    font.pixelSize: WidgetEnvironment.Body
                    font.weight: Font.DemiBold
                }
                Text {
                    text: EventKitService.calendarPrompt
                    textFormat: Text.PlainText
                    color: tile.WidgetEnvironment.secondary
                    font.pixelSize: WidgetEnvironment.Footnote
                }
            }
        }
    }
    MouseArea {
        anchors.fill: parent
        visible: !root.granted
        onClicked: EventKitService.requestEventAccess()
    }
}
