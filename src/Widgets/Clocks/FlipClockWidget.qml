import QtQuick
import Tamsel

// Large digital time whose changed digits roll upwards once a minute.
Tile {
    id: tile
    horizontalPadding: 12

    ClockModel { id: clock; style: ClockModel.Flip }
    AccentTinted { id: tint; fallback: tile.WidgetEnvironment.primary }

    Item {
        width: digits.implicitWidth
        height: 56
        Row {
            id: digits
            anchors.centerIn: parent
            spacing: -0.5
            Repeater {
                model: clock.flipTime.length
                FlipDigit {
                    required property int index
                    character: clock.flipTime.charAt(index)
                    color: tint.color
                    font: clock.flipFont
                }
            }
        }
    }
}
