import QtQuick
import QtQuick.Controls.Fusion
import QtQuick.Layouts
import Tamsel

// One titled group of a settings form; its rows are separated by thin lines.
ColumnLayout {
    id: section
    property string title
    default property alias rows: body.data

    Layout.fillWidth: true
    spacing: 6

    Label {
        visible: section.title !== ""
        Layout.leftMargin: 4
        text: section.title
        textFormat: Text.PlainText
        font.pixelSize: WidgetEnvironment.Headline
        font.weight: Font.DemiBold
        color: FormStyle.textColor
    }

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: body.implicitHeight + 8
        radius: 8
        color: FormStyle.groupColor
        border.color: FormStyle.groupBorderColor

        ColumnLayout {
            id: body
            x: 12
            y: 4
            width: parent.width - 24
            spacing: 0
            onVisibleChildrenChanged: Qt.callLater(section.updateDividers)
            Component.onCompleted: section.updateDividers()
        }
    }

    function updateDividers() {
        let first = true
        for (let i = 0; i < body.children.length; ++i) {
            const row = body.children[i]
            if (row.topDivider === undefined || !row.visible)
                continue
            row.topDivider = !first
            first = false
        }
    }
}
