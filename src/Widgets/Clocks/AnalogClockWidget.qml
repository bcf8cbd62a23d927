import QtQuick
import Tamsel

// A round clock face, with the weekday and date beside it unless small.
Tile {
    id: tile
    property bool dark: false
    property bool showsDate: true
    readonly property color primary: WidgetEnvironment.primary
    horizontalPadding: showsDate ? 12 : 7

    ClockModel { id: clock; style: ClockModel.Analog }

    Row {
        spacing: 10
        AnalogFace {
            anchors.verticalCenter: parent.verticalCenter
            width: 50
            height: 50
            dark: tile.dark
            primaryColor: tile.primary
            hourAngle: clock.hourAngle
            minuteAngle: clock.minuteAngle
            secondAngle: clock.secondAngle
        }
        Column {
            visible: tile.showsDate
            anchors.verticalCenter: parent.verticalCenter
            spacing: 1
            Text {
                text: clock.analogWeekday
                textFormat: Text.PlainText
                color: tile.primary
                font.pixelSize: WidgetEnvironment.Body
                font.weight: Font.DemiBold
            }
            Text {
                text: clock.analogDate
                textFormat: Text.PlainText
                color: tile.WidgetEnvironment.secondary
                font.pixelSize: WidgetEnvironment.Footnote
                font.weight: Font.Medium
            }
        }
    }
}
