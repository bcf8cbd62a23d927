import QtQuick
import Tamsel

// Today's phase of the moon, its name and how much of the disc is lit.
Tile {
    id: tile
    readonly property color primary: WidgetEnvironment.primary
    horizontalPadding: 12

    MoonPhaseModel { id: moon }

    Row {
        spacing: 10
        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: moon.symbol
            size: 26
            color: Qt.alpha(AppColors.yellow, 0.9)
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 1
            Text {
                text: moon.name
                textFormat: Text.PlainText
                color: tile.primary
                font.pixelSize: WidgetEnvironment.Body
                font.weight: Font.DemiBold
            }
            Text {
                text: moon.litText
                textFormat: Text.PlainText
                color: tile.WidgetEnvironment.secondary
                font.pixelSize: WidgetEnvironment.Footnote
                font.weight: Font.Medium
            }
        }
    }
}
