import QtQuick
import Tamsel

// Digital time over a short date line.
Tile {
    id: tile
    readonly property color primary: WidgetEnvironment.primary
    horizontalPadding: 14

    ClockModel { id: clock; style: ClockModel.Clock }

    Column {
        spacing: 1
        Text {
            text: clock.clockTime
            textFormat: Text.PlainText
            color: tile.primary
            font.pixelSize: 26
            font.weight: Font.DemiBold
        }
        Text {
            text: clock.clockDateLine
            textFormat: Text.PlainText
            color: tile.WidgetEnvironment.secondary
            font.pixelSize: WidgetEnvironment.Footnote
            font.weight: Font.Medium
        }
    }
}
