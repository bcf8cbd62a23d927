import QtQuick
import Tamsel

// One small figure of the system tile: a symbol and its value.
Row {
    id: row
    property string symbol
    property string value
    readonly property color primary: WidgetEnvironment.primary

    spacing: 5
    SymbolIcon {
        anchors.verticalCenter: parent.verticalCenter
        width: 16
        name: row.symbol
        size: 10
        color: row.WidgetEnvironment.secondary
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: row.value
        textFormat: Text.PlainText
        color: row.primary
        font.pixelSize: WidgetEnvironment.Body
        font.weight: Font.DemiBold
    }
}
