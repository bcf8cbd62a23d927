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
        color: Qt.rgba(stat.primary.r, stat.primary.g, stat.primary.b, 0.55)
        font.pixelSize: 9
    }
    Text {
        text: stat.value
        textFormat: Text.PlainText
        color: stat.primary
        font.pixelSize: 11
        font.weight: Font.DemiBold
    }
}
