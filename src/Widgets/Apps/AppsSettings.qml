import QtQuick
import QtQuick.Controls.Fusion
import QtQuick.Dialogs
import QtQuick.Layouts
import Tamsel

// The applications of the Favorite Apps widget: reorder by dragging, remove a selection, add
// more, or pin a suggestion.
ColumnLayout {
    id: page
    spacing: 8

    AppsSettingsModel { id: model }

    Label {
        text: qsTr("You can also drop apps onto the widget.")
        color: FormStyle.secondaryTextColor
        font.pixelSize: WidgetEnvironment.Headline
    }

    Rectangle {
        Layout.fillWidth: true
        Layout.fillHeight: true
        color: FormStyle.groupColor
        border.color: FormStyle.groupBorderColor

        ListView {
            id: list
            anchors.fill: parent
            anchors.margins: 1
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            model: model.apps

            delegate: Item {
                id: row
                required property var modelData
                required property int index
                width: list.width
                height: 28

                Rectangle {
                    id: face
                    width: row.width
                    height: row.height
                    color: row.modelData.selected ? FormStyle.accentColor
                         : row.index % 2 ? "#f4f4f6" : FormStyle.groupColor
                    Drag.active: mouse.drag.active

                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: 8
                        spacing: 8
                        Image {
                            Layout.preferredWidth: 20
                            Layout.preferredHeight: 20
                            sourceSize: Qt.size(40, 40)
                            source: "image://appicon/" + row.modelData.icon
                        }
                        Label {
                            Layout.fillWidth: true
                            text: row.modelData.name
                            textFormat: Text.PlainText
                            font.pixelSize: WidgetEnvironment.Headline
                            color: row.modelData.selected ? "white" : FormStyle.textColor
                            elide: Text.ElideRight
                        }
                    }

                    MouseArea {
                        id: mouse
                        anchors.fill: parent
                        drag.target: face
                        drag.axis: Drag.YAxis
                        onPressed: (event) => model.select(row.modelData.path,
                                                           (event.modifiers & (Qt.ControlModifier | Qt.ShiftModifier)) !== 0)
                        onReleased: {
                            if (!drag.active && face.y === 0)
                                return
                            const to = Math.max(0, Math.min(list.count,
                                Math.round((row.y + face.y) / row.height + (face.y > 0 ? 0.5 : 0))))
                            face.y = 0
                            model.moveRow(row.index, to)
                        }
                    }
                }
            }
        }
    }

    RowLayout {
        spacing: 8
        Button {
            text: qsTr("Add Apps…")
            onClicked: chooser.open()
        }
        Button {
            text: qsTr("Remove")
            enabled: model.hasSelection
            onClicked: model.removeSelected()
        }
    }

    GroupBox {
        Layout.fillWidth: true
        title: qsTr("Suggested — your most-used apps")
        padding: 4
        topPadding: implicitLabelHeight + 8

        SuggestedAppsView {
            width: parent.width
            limit: 5
            textColor: FormStyle.textColor
        }
    }

    FileDialog {
        id: chooser
        title: qsTr("Add Apps…")
        fileMode: FileDialog.OpenFiles
        currentFolder: "file:///usr/share/applications"
        nameFilters: [qsTr("Applications (*.desktop)")]
        onAccepted: model.addApps(selectedFiles)
    }
}
