import QtQuick
import Tamsel

// The rate between the two chosen currencies; a click opens the converter.
Item {
    id: root
    readonly property Component popover: panel
    implicitWidth: tile.implicitWidth
    implicitHeight: tile.implicitHeight

    ConverterModel { id: converter }
    Component.onCompleted: converter.load()

    TapHandler { onTapped: PopoverHost.toggle(root, panel) }

    Tile {
        id: tile
        readonly property color primary: WidgetEnvironment.primary
        anchors.fill: parent
        horizontalPadding: 12

        Row {
            spacing: 10
            AccentTinted { id: tint; fallback: AppColors.teal }
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "arrow.left.arrow.right.circle.fill"
                size: 20
                color: tint.color
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 1
                Text {
                    text: qsTr("Convert")
                    color: tile.WidgetEnvironment.secondary
                    font.pixelSize: WidgetEnvironment.Footnote
                    font.weight: Font.Medium
                }
                Text {
                    objectName: "rateLine"
                    text: converter.rateLine
                    textFormat: Text.PlainText
                    color: tile.primary
                    font.pixelSize: WidgetEnvironment.Body
                    font.weight: Font.DemiBold
                }
            }
        }
    }
    HelpText { text: qsTr("Convert currencies and units") }

    Component {
        id: panel
        Loader { source: "ConverterView.qml" }
    }
}
