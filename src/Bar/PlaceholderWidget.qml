import QtQuick
import Tamsel

// Stands in for a widget kind whose own view is not in this build yet: its symbol and title in
// the common chrome, marked as not available.
Tile {
    id: placeholder

    required property string kind

    horizontalPadding: 12
    Row {
        spacing: 6
        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: BarRules.kindSymbol(placeholder.kind)
            size: 18
            color: tint.color
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 1
            Text {
                text: BarRules.kindTitle(placeholder.kind)
                textFormat: Text.PlainText
                font.pixelSize: WidgetEnvironment.Headline
                color: placeholder.WidgetEnvironment.primary
            }
            Text {
                text: qsTr("Not available yet")
                font.pixelSize: WidgetEnvironment.Caption
                color: placeholder.WidgetEnvironment.primary
                opacity: 0.55
            }
        }
        AccentTinted { id: tint; fallback: placeholder.WidgetEnvironment.primary }
    }
}
