import QtQuick
import QtQuick.Controls.Fusion
import QtQuick.Shapes
import Tamsel

// A dashed capsule button that offers to add one more item.
AbstractButton {
    id: chip
    property string title

    implicitWidth: label.implicitWidth + 20
    implicitHeight: label.implicitHeight + 10

    background: Shape {
        ShapePath {
            readonly property real r: chip.height / 2
            strokeColor: Qt.alpha(FormStyle.accentColor, 0.7)
            strokeWidth: 1
            strokeStyle: ShapePath.DashLine
            dashPattern: [4, 3]
            fillColor: "transparent"
            capStyle: ShapePath.FlatCap
            joinStyle: ShapePath.MiterJoin
            startX: r
            startY: 0.5
            PathLine { x: chip.width - chip.height / 2; y: 0.5 }
            PathArc {
                x: chip.width - chip.height / 2; y: chip.height - 0.5
                radiusX: chip.height / 2 - 0.5; radiusY: chip.height / 2 - 0.5
            }
            PathLine { x: chip.height / 2; y: chip.height - 0.5 }
            PathArc {
                x: chip.height / 2; y: 0.5
                radiusX: chip.height / 2 - 0.5; radiusY: chip.height / 2 - 0.5
            }
        }
    }

    contentItem: Row {
        id: label
        x: 10
        spacing: 4
        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "plus"
            size: 13
            color: FormStyle.accentColor
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: chip.title
            textFormat: Text.PlainText
            font.pixelSize: WidgetEnvironment.Body
            font.weight: Font.DemiBold
            color: FormStyle.accentColor
        }
    }
}
