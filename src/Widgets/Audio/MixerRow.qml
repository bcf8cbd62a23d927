import QtQuick
import QtQuick.Controls
import Tamsel

// One row of the volume mixer: icon, title, a slider and the value as a whole number.
Row {
    id: row

    property string title
    // An image source, or empty to draw `symbol` instead.
    property string icon
    property string symbol
    property real value: 0
    signal moved(real value)

    readonly property color primary: WidgetEnvironment.primary
    spacing: 10

    Item {
        width: 20
        height: 20
        anchors.verticalCenter: parent.verticalCenter
        Image {
            anchors.fill: parent
            visible: row.icon !== ""
            source: row.icon
            sourceSize: Qt.size(40, 40)
            fillMode: Image.PreserveAspectFit
        }
        SymbolIcon {
            anchors.centerIn: parent
            visible: row.icon === ""
            name: row.symbol
            size: 18
            color: row.primary
        }
    }
    Text {
        width: 56
        anchors.verticalCenter: parent.verticalCenter
        text: row.title
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.pixelSize: WidgetEnvironment.Body
        font.weight: Font.Medium
        color: row.primary
    }
    Slider {
        id: slider
        anchors.verticalCenter: parent.verticalCenter
        width: row.width - 20 - 56 - 26 - 3 * row.spacing
        from: 0
        to: 100
        value: row.value
        onMoved: row.moved(value)
    }
    Text {
        width: 26
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignRight
        text: qsTr("%1").arg(AudioRules.shownPercent(row.value))
        textFormat: Text.PlainText
        font.pixelSize: WidgetEnvironment.Footnote
        color: row.WidgetEnvironment.secondary
    }
}
