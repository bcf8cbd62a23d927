import QtQuick
import Tamsel

// The clear-sky UV index of the weather city as a ring, its exposure level and the day's
// peak; a click fetches the weather again.
Item {
    id: root
    implicitWidth: tile.implicitWidth
    implicitHeight: tile.implicitHeight

    UVIndexModel { id: uv }

    TapHandler { onTapped: uv.refresh() }

    Tile {
        id: tile
        readonly property color primary: WidgetEnvironment.primary
        readonly property color secondary: WidgetEnvironment.secondary
        anchors.fill: parent
        horizontalPadding: 12

        // A row sizes itself to its visible children only.
        Row {
            Row {
                visible: uv.hasValue
                spacing: 10
                RingGauge {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 34
                    height: 34
                    value: uv.gaugeValue
                    tint: uv.levelColor
                    lineWidth: 4
                    Text {
                        objectName: "index"
                        text: uv.indexText
                        textFormat: Text.PlainText
                        color: tile.primary
                        font.pixelSize: 14
                        font.weight: Font.Bold
                    }
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 1
                    Text {
                        objectName: "levelLine"
                        text: uv.levelLine
                        textFormat: Text.PlainText
                        color: tile.primary
                        font.pixelSize: WidgetEnvironment.Headline
                        font.weight: Font.DemiBold
                    }
                    Text {
                        objectName: "peakLine"
                        visible: uv.peakLine.length > 0
                        text: uv.peakLine
                        textFormat: Text.PlainText
                        color: tile.secondary
                        font.pixelSize: WidgetEnvironment.Footnote
                        font.weight: Font.Medium
                    }
                }
            }
            Row {
                visible: !uv.hasValue
                spacing: 6
                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "sun.max"
                    size: 14
                    color: tile.secondary
                }
                Text {
                    objectName: "placeholder"
                    anchors.verticalCenter: parent.verticalCenter
                    text: uv.placeholder
                    textFormat: Text.PlainText
                    color: tile.secondary
                    font.pixelSize: WidgetEnvironment.Body
                }
            }
        }
    }
    HelpText { text: qsTr("Clear-sky UV index for your weather city, from MET Norway · sun protection is advised from 3") }
}
