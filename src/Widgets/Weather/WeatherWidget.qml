import QtQuick
import Tamsel

// Current conditions of the weather city and the three following days; a click refreshes.
WeatherContent {
    id: root
    model: WeatherModel { id: weather }
    help: qsTr("Weather data from MET Norway · click to refresh")

    MouseArea {
        anchors.fill: parent
        onClicked: weather.refresh()
    }

    content: Row {
        spacing: 14

        Column {
            id: current
            anchors.verticalCenter: parent.verticalCenter
            spacing: 1
            Row {
                spacing: 5
                WeatherSymbol {
                    anchors.verticalCenter: parent.verticalCenter
                    name: weather.symbol
                    size: 16
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: weather.temperatureText
                    textFormat: Text.PlainText
                    color: root.primary
                    font.pixelSize: 24
                    font.weight: Font.DemiBold
                }
            }
            Text {
                width: Math.min(80, implicitWidth)
                text: weather.place
                textFormat: Text.PlainText
                color: root.secondary
                font.pixelSize: WidgetEnvironment.Footnote
                font.weight: Font.Medium
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10
            Repeater {
                model: weather.days
                Column {
                    id: day
                    required property var modelData
                    spacing: 3
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: day.modelData.weekday
                        textFormat: Text.PlainText
                        color: root.secondary
                        font.pixelSize: WidgetEnvironment.Caption
                        font.weight: Font.Medium
                    }
                    WeatherSymbol {
                        anchors.horizontalCenter: parent.horizontalCenter
                        height: 15
                        name: day.modelData.symbol
                        size: 13
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: day.modelData.highText
                        textFormat: Text.PlainText
                        color: root.primary
                        font.pixelSize: WidgetEnvironment.Footnote
                        font.weight: Font.DemiBold
                    }
                }
            }
        }
    }
}
