import QtQuick
import Tamsel

// A small labelled figure under the memory bar.
Column {
    id: stat
    property string label
    property string value
    readonly property color primary: WidgetEnvironment.primary

    spacing: 1
    Text {
        text: stat.label
        textFormat: Text.PlainText
        color: stat.WidgetEnvironment.secondary
        font.pixelSize: WidgetEnvironment.Micro
    }
    Text {
        text: stat.value
        textFormat: Text.PlainText
        color: stat.primary
        font.pixelSize: WidgetEnvironment.Footnote
        font.weight: Font.DemiBold
    }
}
