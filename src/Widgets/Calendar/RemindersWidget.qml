import QtQuick
import Tamsel

// How many reminders are open and the most urgent one; a click opens the list, or asks for
// access.
Item {
    id: root
    readonly property Component popover: list

    implicitWidth: tile.implicitWidth
    implicitHeight: tile.implicitHeight

    RemindersModel { id: tileModel }

    MouseArea {
        anchors.fill: parent
        onClicked: if (tileModel.click()) PopoverHost.toggle(root, list)
    }

    Tile {
        id: tile
        readonly property color primary: WidgetEnvironment.primary
        readonly property color tint: WidgetEnvironment.widgetTint.valid ? WidgetEnvironment.widgetTint : AppColors.orange
        anchors.fill: parent
        horizontalPadding: 12

        Row {
            spacing: 10
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 34
                height: 34
                radius: 17
                color: Qt.alpha(tile.tint, 0.3)
                Text {
                    anchors.centerIn: parent
                    visible: tileModel.granted
                    text: tileModel.countText
                    textFormat: Text.PlainText
                    color: tile.primary
                    font.pixelSize: WidgetEnvironment.Title
                    font.weight: Font.Bold
                }
                SymbolIcon {
                    anchors.centerIn: parent
                    visible: !tileModel.granted
                    name: "list.bullet"
                    size: 15
                    color: tile.primary
                }
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                // A reminder's title is cut at 130; what keeps the list from showing is said whole.
                width: Math.min(tileModel.granted ? 130 : 220, Math.max(title.implicitWidth, headline.implicitWidth))
                spacing: 1
                Text {
                    id: title
                    text: qsTr("Reminders")
                    color: tile.WidgetEnvironment.secondary
                    font.pixelSize: WidgetEnvironment.Footnote
                    font.weight: Font.Medium
                }
                Text {
                    id: headline
                    width: parent.width
                    text: tileModel.headline
                    textFormat: Text.PlainText
                    color: tile.primary
                    font.pixelSize: WidgetEnvironment.Body
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
        }
    }

    HelpText { text: qsTr("Your reminders · click to see and complete them") }
    Component { id: list; ReminderListView {} }
}
