import QtQuick
import QtQuick.Controls.Fusion
import QtQuick.Layouts
import Tamsel

// One label and value of the IP panel; an empty value shows "—". A copyable row with a value
// has a button that copies exactly the value.
RowLayout {
    id: row

    property string label
    property string value
    property bool copyable: false

    readonly property color primary: WidgetEnvironment.primary
    spacing: 6

    Text {
        text: row.label
        textFormat: Text.PlainText
        color: row.WidgetEnvironment.secondary
        font.pixelSize: WidgetEnvironment.Body
    }
    Item { Layout.fillWidth: true }
    TextEdit {
        objectName: "value"
        text: row.value.length > 0 ? row.value : "—"
        textFormat: TextEdit.PlainText
        readOnly: true
        selectByMouse: true
        color: row.primary
        font.pixelSize: WidgetEnvironment.Body
        font.family: "monospace"
    }
    ToolButton {
        objectName: "copyButton"
        visible: row.copyable && row.value.length > 0
        flat: true
        implicitWidth: 22
        implicitHeight: 22
        contentItem: SymbolIcon {
            name: "doc.on.doc"
            size: 13
            color: Qt.alpha(row.primary, 0.7)
        }
        onClicked: NetworkInfoService.copy(row.value)
        HelpText { text: qsTr("Copy") }
    }
}
