import QtQuick
import QtQuick.Controls.Fusion
import QtQuick.Layouts
import Tamsel

// Adds, ticks and deletes to-dos; every change is stored at once.
ToolPanel {
    id: panel
    required property TodoList model

    contentWidth: 280 - 2 * padding

    ColumnLayout {
        width: parent.width
        spacing: 10

        Label {
            text: qsTr("Todos")
            font.pixelSize: WidgetEnvironment.Headline
            font.weight: Font.Bold
        }
        TextField {
            id: draft
            objectName: "draftField"
            Layout.fillWidth: true
            placeholderText: qsTr("Add a todo and press Enter")
            Component.onCompleted: forceActiveFocus()
            onAccepted: {
                if (panel.model.add(text))
                    text = ""
            }
        }
        ScrollView {
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(240, rows.implicitHeight)
            contentWidth: availableWidth
            clip: true
            ColumnLayout {
                id: rows
                width: parent.width
                spacing: 6
                Repeater {
                    model: panel.model.items
                    RowLayout {
                        id: row
                        required property var modelData
                        Layout.fillWidth: true
                        spacing: 4
                        CheckBox {
                            id: box
                            objectName: "check-" + row.modelData.id
                            Layout.fillWidth: true
                            checked: row.modelData.done
                            onToggled: panel.model.setDone(row.modelData.id, checked)
                            contentItem: Text {
                                leftPadding: box.indicator.width + box.spacing
                                text: row.modelData.text
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                verticalAlignment: Text.AlignVCenter
                                font.pixelSize: WidgetEnvironment.Headline
                                font.strikeout: row.modelData.done
                                color: row.modelData.done ? panel.secondary : panel.primary
                            }
                        }
                        ToolButton {
                            objectName: "delete-" + row.modelData.id
                            flat: true
                            implicitWidth: 22
                            implicitHeight: 22
                            contentItem: SymbolIcon {
                                name: "xmark"
                                size: 11
                                color: panel.secondary
                            }
                            onClicked: panel.model.remove(row.modelData.id)
                        }
                    }
                }
            }
        }
        Label {
            objectName: "clearCompleted"
            visible: panel.model.hasCompleted
            text: qsTr("Clear Completed")
            color: WidgetEnvironment.tint
            font.pixelSize: WidgetEnvironment.Body
            TapHandler { onTapped: panel.model.clearCompleted() }
            HoverHandler { cursorShape: Qt.PointingHandCursor }
        }
    }
}
