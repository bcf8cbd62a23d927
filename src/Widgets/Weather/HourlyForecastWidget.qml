import QtQuick
import Tamsel

// The next hours: label, symbol and temperature per hour, "Now" first.
WeatherContent {
    id: root
    model: WeatherModel { id: weather }

    content: Row {
        spacing: 12
        Repeater {
            model: weather.hours
            Column {
                id: hour
                required property var modelData
                spacing: 3
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: hour.modelData.label
                    textFormat: Text.PlainText
                    color: hour.modelData.isNow ? root.primary : root.secondary
                    font.pixelSize: WidgetEnvironment.Caption
                    font.weight: Font.DemiBold
                }
                WeatherSymbol {
                    anchors.horizontalCenter: parent.horizontalCenter
                    height: 15
                    name: hour.modelData.symbol
                    size: 13
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: hour.modelData.temperatureText
                    textFormat: Text.PlainText
                    color: root.primary
                    font.pixelSize: WidgetEnvironment.Footnote
                    font.weight: Font.DemiBold
                }
            }
        }
    }
}
