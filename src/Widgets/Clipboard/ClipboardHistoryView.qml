import QtQuick
import QtQuick.Controls
import Tamsel

// The recent copies, newest first, each copied back whole on a click.
Column {
    id: panel

    signal copied()

    readonly property color primary: WidgetEnvironment.primary
    readonly property color secondary: WidgetEnvironment.secondary
    readonly property var items: ClipboardMonitor.items

    width: 300 + 2 * padding
    padding: 14
    spacing: 8

    Item {
        width: 300
        height: title.implicitHeight
        Text {
            id: title
            text: qsTr("Clipboard History")
            font.pixelSize: WidgetEnvironment.Headline
            font.weight: Font.DemiBold
            color: panel.primary
        }
        Text {
            objectName: "clearButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Clear")
            font.pixelSize: WidgetEnvironment.Body
            color: AppColors.action
            TapHandler { onTapped: ClipboardMonitor.clear() }
        }
    }

    Text {
        visible: panel.items.length === 0
        text: qsTr("Copied text appears here.")
        font.pixelSize: WidgetEnvironment.Body
        color: panel.secondary
    }

    ScrollView {
        width: 300
        height: Math.min(280, list.implicitHeight)
        contentWidth: 300
        Column {
            id: list
            width: 300
            spacing: 4
            Repeater {
                model: panel.items
                Rectangle {
                    id: row
                    required property string modelData
                    width: 300
                    height: label.implicitHeight + 12
                    radius: 6
                    color: Qt.alpha(panel.primary, 0.05)
                    Text {
                        id: label
                        x: 6
                        y: 6
                        width: parent.width - 12
                        text: ClipboardMonitor.display(row.modelData)
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        font.pixelSize: WidgetEnvironment.Body
                        color: panel.primary
                    }
                    TapHandler {
                        onTapped: {
                            ClipboardMonitor.copy(row.modelData)
                            panel.copied()
                        }
                    }
                }
            }
        }
    }
}
