import QtQuick
import QtQuick.Controls.Fusion
import QtQuick.Layouts
import Tamsel

// Adding and removing bookmarks; the first five show on the tile.
ToolPanel {
    id: panel

    BookmarksModel { id: bookmarks }

    function add() {
        if (!bookmarks.add(nameField.text, linkField.text))
            return
        nameField.text = ""
        linkField.text = ""
        nameField.forceActiveFocus()
    }

    ColumnLayout {
        width: 332
        spacing: 10

        Label {
            text: qsTr("Bookmarks")
            font.pixelSize: WidgetEnvironment.Headline
            font.weight: Font.Bold
        }
        RowLayout {
            Layout.fillWidth: true
            TextField {
                id: nameField
                objectName: "nameField"
                Layout.preferredWidth: 100
                placeholderText: qsTr("Name")
                Component.onCompleted: forceActiveFocus()
            }
            TextField {
                id: linkField
                objectName: "linkField"
                Layout.fillWidth: true
                placeholderText: "https://example.com"
                onAccepted: panel.add()
            }
            Button {
                objectName: "addButton"
                text: qsTr("Add")
                enabled: bookmarks.canAdd(nameField.text, linkField.text)
                onClicked: panel.add()
            }
        }
        Repeater {
            model: bookmarks.rows
            RowLayout {
                required property var modelData
                Layout.fillWidth: true
                Label {
                    text: modelData.title
                    textFormat: Text.PlainText
                    font.pixelSize: WidgetEnvironment.Body
                    font.weight: Font.DemiBold
                }
                Label {
                    Layout.fillWidth: true
                    text: modelData.url
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: panel.secondary
                    font.pixelSize: WidgetEnvironment.Footnote
                }
                SymbolIcon {
                    name: "trash"
                    size: 14
                    color: panel.secondary
                    TapHandler { onTapped: bookmarks.remove(modelData.id) }
                }
            }
        }
        Label {
            text: qsTr("The first 5 appear in the widget.")
            color: panel.secondary
            font.pixelSize: WidgetEnvironment.Footnote
        }
    }
}
