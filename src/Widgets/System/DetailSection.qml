import QtQuick
import Tamsel

// A section of the detail panel: its title in capitals, a headline figure at the right, and
// what it shows beneath.
Column {
    id: section
    property string title
    property string value
    default property alias content: holder.data
    readonly property color primary: WidgetEnvironment.primary

    spacing: 6
    Item {
        width: parent.width
        height: Math.max(titleText.height, valueText.height)
        Text {
            id: titleText
            anchors.verticalCenter: parent.verticalCenter
            text: section.title.toLocaleUpperCase()
            textFormat: Text.PlainText
            color: section.WidgetEnvironment.secondary
            font.pixelSize: WidgetEnvironment.Caption
            font.bold: true
        }
        Text {
            id: valueText
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: section.value
            textFormat: Text.PlainText
            color: section.primary
            font.pixelSize: WidgetEnvironment.Body
            font.weight: Font.DemiBold
        }
    }
    Column {
        id: holder
        width: parent.width
        spacing: 6
    }
}
