import QtQuick
import QtQuick.Controls
import Tamsel

// The reminders popover: type a new one and press Return, tick them off.
Item {
    id: view

    readonly property color primary: WidgetEnvironment.primary
    readonly property color secondary: WidgetEnvironment.secondary

    implicitWidth: 290
    implicitHeight: column.implicitHeight + 28

    RemindersModel { id: tileModel }

    Column {
        id: column
        x: 14
        y: 14
        width: 262
        spacing: 10

        Text {
            text: qsTr("Reminders")
            color: view.primary
            font.pixelSize: WidgetEnvironment.Headline
            font.weight: Font.Bold
        }
        TextField {
            id: field
            objectName: "draft"
            width: parent.width
            placeholderText: qsTr("New reminder, press Enter")
            focus: true
            onAccepted: if (tileModel.submit(text)) text = ""
        }
        Text {
            visible: tileModel.rows.length === 0
            text: qsTr("Nothing left to do.")
            color: view.secondary
            font.pixelSize: WidgetEnvironment.Headline
        }
        Flickable {
            width: parent.width
            height: Math.min(260, rows.implicitHeight)
            contentHeight: rows.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { policy: rows.implicitHeight > 260 ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded }
            Column {
                id: rows
                width: parent.width
                spacing: 7
                Repeater {
                    model: tileModel.rows
                    Row {
                        id: row
                        required property var modelData
                        required property int index
                        spacing: 8
                        SymbolIcon {
                            name: "circle"
                            size: 15
                            color: view.secondary
                            MouseArea {
                                anchors.fill: parent
                                cursorShape: Qt.PointingHandCursor
                                onClicked: tileModel.complete(row.index)
                            }
                            HelpText { text: qsTr("Mark as completed") }
                        }
                        Column {
                            spacing: 1
                            Text {
                                width: 262 - 30
                                text: row.modelData.title
                                textFormat: Text.PlainText
                                color: view.primary
                                font.pixelSize: WidgetEnvironment.Body
                                wrapMode: Text.Wrap
                            }
                            Text {
                                visible: row.modelData.due !== ""
                                text: row.modelData.due
                                textFormat: Text.PlainText
                                color: row.modelData.overdue ? AppColors.danger : view.secondary
                                font.pixelSize: WidgetEnvironment.Caption
                            }
                        }
                    }
                }
            }
        }
        Rectangle {
            width: parent.width
            height: 1
            color: view.WidgetEnvironment.separator
        }
        Text {
            text: qsTr("Open Calendar App")
            color: AppColors.action
            font.pixelSize: WidgetEnvironment.Headline
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: tileModel.openReminders()
            }
        }
    }
    Component.onCompleted: field.forceActiveFocus()
}
