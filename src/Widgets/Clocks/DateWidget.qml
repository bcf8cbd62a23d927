import QtQuick
import Tamsel

// A calendar sheet: weekday, day number, month. A click anywhere opens the calendar application.
Item {
    id: root
    implicitWidth: tile.implicitWidth
    implicitHeight: tile.implicitHeight

    ClockModel { id: clock; style: ClockModel.Date }

    Tile {
        id: tile
        readonly property color primary: WidgetEnvironment.primary
        anchors.fill: parent
        horizontalPadding: 10

        AccentTinted { id: tint; fallback: AppColors.red }

        Column {
            spacing: 0
            width: Math.max(40, implicitWidth)
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: clock.weekday
                textFormat: Text.PlainText
                color: tint.color
                font.pixelSize: WidgetEnvironment.Caption
                font.weight: Font.Bold
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: clock.day
                textFormat: Text.PlainText
                color: tile.primary
                font.pixelSize: 26
                font.weight: Font.DemiBold
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: clock.month
                textFormat: Text.PlainText
                color: tile.WidgetEnvironment.secondary
                font.pixelSize: WidgetEnvironment.Caption
                font.weight: Font.Medium
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: clock.openCalendar()
    }
    HelpText { text: qsTr("Today — click to open your calendar app") }
}
