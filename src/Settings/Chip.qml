import QtQuick
import QtQuick.Controls.Fusion
import QtQuick.Layouts
import Tamsel

// One chosen item as a capsule: its name, an optional quieter value, and a remove button.
Rectangle {
    id: chip
    property string title
    property string detail
    signal removeClicked()

    implicitWidth: row.implicitWidth + 10 + 6
    implicitHeight: row.implicitHeight + 10
    radius: height / 2
    color: Qt.rgba(0, 0, 0, 0.08)

    RowLayout {
        id: row
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 5
        Label {
            text: chip.title
            textFormat: Text.PlainText
            font.pixelSize: WidgetEnvironment.Body
            font.weight: Font.DemiBold
            color: FormStyle.textColor
        }
        Label {
            visible: chip.detail !== ""
            text: chip.detail
            textFormat: Text.PlainText
            font.pixelSize: WidgetEnvironment.Footnote
            color: FormStyle.secondaryTextColor
        }
        AbstractButton {
            implicitWidth: 16
            implicitHeight: 16
            hoverEnabled: true
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Remove")
            contentItem: SymbolIcon {
                name: "xmark.circle.fill"
                size: 14
                color: FormStyle.secondaryTextColor
            }
            onClicked: chip.removeClicked()
        }
    }
}
