import QtQuick
import QtQuick.Controls.Fusion
import Tamsel

// One selectable bar style: a small preview of the bar with three tiles, and the style's name.
AbstractButton {
    id: card
    property int style: Enums.DockStyle.dark
    property string title
    property bool isSelected

    implicitWidth: 92
    implicitHeight: column.implicitHeight

    contentItem: Column {
        id: column
        spacing: 6

        Rectangle {
            width: 92
            height: 44
            radius: 10
            color: card.style === Enums.DockStyle.dark ? Qt.rgba(0.1, 0.1, 0.1, 1)
                 : card.style === Enums.DockStyle.light ? Qt.rgba(0.96, 0.96, 0.96, 1)
                 : card.style === Enums.DockStyle.glass ? Qt.rgba(0.45, 0.5, 0.58, 0.45)
                 : "transparent"
            gradient: card.style === Enums.DockStyle.liquidGlass ? liquid : null
            border.width: card.isSelected ? 2.5 : 1
            border.color: card.isSelected ? FormStyle.accentColor : Qt.rgba(0, 0, 0, 0.15)

            Gradient {
                id: liquid
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Qt.rgba(1, 1, 1, 0.5) }
                GradientStop { position: 1; color: Qt.rgba(0, 1, 1, 0.25) }
            }

            Row {
                anchors.centerIn: parent
                spacing: 4
                Repeater {
                    model: 3
                    Rectangle {
                        width: 16
                        height: 14
                        radius: 3
                        color: card.style === Enums.DockStyle.light ? Qt.rgba(0, 0, 0, 0.12) : Qt.rgba(1, 1, 1, 0.2)
                    }
                }
            }
        }

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: card.title
            textFormat: Text.PlainText
            font.pixelSize: WidgetEnvironment.Footnote
            font.weight: card.isSelected ? Font.DemiBold : Font.Normal
            color: FormStyle.textColor
        }
    }
}
