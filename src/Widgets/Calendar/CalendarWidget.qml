import QtQuick
import Tamsel

// Today's current or next event, with the date badge for the kind "calendar" and a "Join"
// button shortly before a meeting. A click opens the agenda, or asks for calendar access.
Item {
    id: root
    readonly property Component popover: agenda

    property bool showsDate: true

    implicitWidth: tile.implicitWidth
    implicitHeight: tile.implicitHeight

    CalendarWidgetModel { id: tileModel }

    MouseArea {
        anchors.fill: parent
        onClicked: if (tileModel.click()) PopoverHost.toggle(root, agenda)
    }

    Tile {
        id: tile
        readonly property color primary: WidgetEnvironment.primary
        anchors.fill: parent
        horizontalPadding: 12

        Row {
            spacing: 10
            DateBadge {
                anchors.verticalCenter: parent.verticalCenter
                visible: root.showsDate
                weekday: tileModel.badgeWeekday
                day: tileModel.badgeDay
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: 130
                spacing: 2
                Text {
                    width: parent.width
                    text: tileModel.line1
                    textFormat: Text.PlainText
                    color: tileModel.showsEvent ? tile.primary : tile.WidgetEnvironment.secondary
                    font.pixelSize: tileModel.showsEvent ? WidgetEnvironment.Body : WidgetEnvironment.Footnote
                    font.weight: tileModel.showsEvent ? Font.DemiBold : Font.Normal
                    elide: tileModel.showsEvent ? Text.ElideRight : Text.ElideNone
                    maximumLineCount: tileModel.showsEvent ? 1 : 2
                }
                Text {
                    width: parent.width
                    text: tileModel.line2
                    textFormat: Text.PlainText
                    color: tileModel.showsEvent ? tile.WidgetEnvironment.secondary : tile.primary
                    font.pixelSize: tileModel.showsEvent ? WidgetEnvironment.Footnote : WidgetEnvironment.Body
                    font.weight: tileModel.showsEvent ? Font.Normal : Font.DemiBold
                    elide: tileModel.showsEvent ? Text.ElideRight : Text.ElideNone
                    maximumLineCount: tileModel.showsEvent ? 1 : 2
                }
            }
            JoinButton {
                anchors.verticalCenter: parent.verticalCenter
                visible: tileModel.joinLink.toString() !== ""
                link: tileModel.joinLink
                help: tileModel.joinHelp
            }
        }
    }

    HelpText { text: qsTr("Today's events · click for the agenda") }
    Component { id: agenda; AgendaView {} }
}
