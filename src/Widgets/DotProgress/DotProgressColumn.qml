import QtQuick
import Tamsel

// Heading and percentage over the dot grid, shared by the progress tiles.
Column {
    id: column
    required property DotProgressModel model
    readonly property color primary: WidgetEnvironment.primary

    spacing: 5

    Item {
        width: Math.max(grid.width, title.implicitWidth + 8 + percent.implicitWidth)
        height: Math.max(title.implicitHeight, percent.implicitHeight)
        Text {
            id: title
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            text: column.model.title
            textFormat: Text.PlainText
            color: column.primary
            font.pixelSize: WidgetEnvironment.Footnote
            font.weight: Font.DemiBold
        }
        Text {
            id: percent
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: column.model.percentText
            textFormat: Text.PlainText
            color: column.WidgetEnvironment.secondary
            font.pixelSize: WidgetEnvironment.Footnote
            font.weight: Font.DemiBold
        }
    }
    DotGrid {
        id: grid
        model: column.model
    }
    HelpText { text: column.model.help }
}
