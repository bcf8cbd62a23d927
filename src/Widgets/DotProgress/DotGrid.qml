import QtQuick
import Tamsel

// One dot per unit, in rows of `columns`: done units strong, the current one in the accent
// colour, the rest faint.
Grid {
    id: grid
    required property DotProgressModel model
    readonly property color primary: WidgetEnvironment.primary
    readonly property color accent: BarRules.accentColor(Preferences.accent)

    columns: model.columns
    spacing: model.spacing

    Repeater {
        model: grid.model.total
        Rectangle {
            required property int index
            width: grid.model.dotSize
            height: width
            radius: width / 2
            antialiasing: true
            color: index < grid.model.done ? Qt.alpha(grid.primary, 0.8)
                 : index === grid.model.done ? grid.accent
                 : Qt.alpha(grid.primary, 0.14)
        }
    }
}
