import QtQuick
import QtQuick.Controls.Fusion
import QtQuick.Layouts
import Tamsel

// Files under the home folder whose names hold the typed text; at most ten.
ToolPanel {
    id: panel
    padding: 12

    FileSearch {
        id: search
        query: field.text
    }
    Component.onCompleted: search.start()

    ColumnLayout {
        width: 356
        spacing: 8

        TextField {
            id: field
            objectName: "queryField"
            Layout.fillWidth: true
            placeholderText: qsTr("File name")
            Component.onCompleted: forceActiveFocus()
            onAccepted: search.openFirst()
        }
        ColumnLayout {
            visible: search.results.length > 0
            Layout.fillWidth: true
            spacing: 2
            Repeater {
                model: search.results
                FileResultRow {
                    required property var modelData
                    Layout.fillWidth: true
                    url: modelData.url
                    name: modelData.name
                    folder: modelData.folder
                }
            }
            Label {
                text: qsTr("Click to open · Ctrl+click to show in its folder")
                color: panel.secondary
                font.pixelSize: WidgetEnvironment.Caption
            }
        }
        Label {
            objectName: "status"
            visible: search.results.length === 0
            text: search.status
            textFormat: Text.PlainText
            color: panel.secondary
            font.pixelSize: WidgetEnvironment.Footnote
        }
    }
}
