import QtQuick
import Tamsel

// The chrome of every weather tile: the tile's content while the service has a forecast, else
// the service's status with a cloud and sun; and the hover help naming the data source.
Item {
    id: root

    required property WeatherModel model
    property Component content
    property string help: qsTr("Weather data from MET Norway")
    readonly property color primary: WidgetEnvironment.primary
    readonly property color secondary: WidgetEnvironment.secondary

    implicitWidth: tile.implicitWidth
    implicitHeight: tile.implicitHeight

    Tile {
        id: tile
        anchors.fill: parent
        horizontalPadding: 12
        Loader {
            sourceComponent: root.model.hasSnapshot ? root.content : placeholder
        }
    }
    HelpText { text: root.help }

    Component {
        id: placeholder
        Row {
            spacing: 4
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "cloud.sun"
                size: 12
                color: root.secondary
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: root.model.status
                textFormat: Text.PlainText
                color: root.secondary
                font.pixelSize: WidgetEnvironment.Body
            }
        }
    }
}
