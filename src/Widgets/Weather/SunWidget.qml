import QtQuick
import Tamsel

// Where the day or the night stands at the weather city: sunrise to sunset with the sun on an
// arc by day, sunset to sunrise with the moon's phase by night.
WeatherContent {
    id: root

    property string mode: "adaptive"

    model: WeatherModel {}

    SunModel { id: sun; mode: root.mode }

    content: Item {
        implicitWidth: sun.hasTimes ? sky.implicitWidth : none.implicitWidth
        implicitHeight: sun.hasTimes ? sky.implicitHeight : none.implicitHeight

        Text {
            id: none
            visible: !sun.hasTimes
            text: sun.noTimesText
            textFormat: Text.PlainText
            color: root.primary
            font.pixelSize: WidgetEnvironment.Body
            font.weight: Font.DemiBold
        }
        Column {
            id: sky
            visible: sun.hasTimes
            spacing: 2
            SkyArc {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 180
                height: 30
                progress: sun.progress
                night: sun.night
                moonSymbol: sun.moonSymbol
            }
            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                width: sun.night ? 220 : 190
                height: ends.implicitHeight
                Row {
                    id: ends
                    anchors.left: parent.left
                    spacing: 4
                    WeatherSymbol { anchors.verticalCenter: parent.verticalCenter; name: sun.startSymbol; size: 11 }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: sun.startText
                        textFormat: Text.PlainText
                        color: root.primary
                        font.pixelSize: WidgetEnvironment.Footnote
                        font.weight: Font.DemiBold
                    }
                }
                Text {
                    anchors.centerIn: parent
                    visible: sun.night
                    text: sun.litText
                    textFormat: Text.PlainText
                    color: root.secondary
                    font.pixelSize: WidgetEnvironment.Caption
                    font.weight: Font.Medium
                }
                Row {
                    anchors.right: parent.right
                    spacing: 4
                    WeatherSymbol { anchors.verticalCenter: parent.verticalCenter; name: sun.endSymbol; size: 11 }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: sun.endText
                        textFormat: Text.PlainText
                        color: root.primary
                        font.pixelSize: WidgetEnvironment.Footnote
                        font.weight: Font.DemiBold
                    }
                }
            }
            HelpText { text: sun.helpText }
        }
    }
}
