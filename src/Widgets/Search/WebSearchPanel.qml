import QtQuick
import QtQuick.Controls.Fusion
import QtQuick.Layouts
import Tamsel

// A field whose words open the search engine's results page in the browser.
ToolPanel {
    id: panel
    padding: 12

    WebSearch { id: web }

    function search() {
        if (web.search(field.text))
            field.text = ""
    }

    RowLayout {
        width: 316
        TextField {
            id: field
            objectName: "queryField"
            Layout.fillWidth: true
            placeholderText: qsTr("Search the web")
            Component.onCompleted: forceActiveFocus()
            onAccepted: panel.search()
        }
        Button {
            text: qsTr("Search")
            onClicked: panel.search()
        }
    }
}
