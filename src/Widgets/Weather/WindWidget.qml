import QtQuick
import Tamsel

// Wind speed and the direction it comes from, with a compass.
WeatherContent {
    id: root
    model: WeatherModel { id: weather }

    content: Row {
        spacing: 12
        Compass {
            anchors.verticalCenter: parent.verticalCenter
            width: 44
            height: 44
            hasDirection: weather.hasWindDirection
            rotationDegrees: weather.arrowRotation
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 1
            Text {
                text: weather.windSpeedText
                textFormat: Text.PlainText
                color: root.primary
                font.pixelSize: 18
                font.weight: Font.DemiBold
            }
            Text {
                text: weather.windDirectionText
                textFormat: Text.PlainText
                color: root.secondary
                font.pixelSize: WidgetEnvironment.Footnote
                font.weight: Font.Medium
            }
        }
    }
}
