import QtQuick
import QtQuick.Controls.Fusion
import QtQuick.Layouts
import Tamsel

// The searchable table; a click on a row copies its character.
ToolPanel {
    id: tablePanel
    contentWidth: 520 - 2 * padding

    AsciiTable { id: table }

    component Header: Label {
        textFormat: Text.PlainText
        property real columnWidth: -1
        Layout.preferredWidth: columnWidth
        Layout.fillWidth: columnWidth < 0
        color: tablePanel.secondary
        font.pixelSize: WidgetEnvironment.Caption
        font.weight: Font.DemiBold
    }

    ColumnLayout {
        width: parent.width
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            Label {
                text: qsTr("ASCII Table")
                font.pixelSize: WidgetEnvironment.Headline
                font.weight: Font.Bold
            }
            Item { Layout.fillWidth: true }
            CheckBox {
                objectName: "controlToggle"
                text: qsTr("Control characters")
                font.pixelSize: WidgetEnvironment.Footnote
                checked: table.showsControl
                onToggled: table.showsControl = checked
            }
        }
        TextField {
            objectName: "searchField"
            Layout.fillWidth: true
            placeholderText: qsTr("Search: tilde, bracket, 7E, 126…")
            Component.onCompleted: forceActiveFocus()
            onTextChanged: table.query = text
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            spacing: 0
            Header { text: qsTr("Char"); columnWidth: 52 }
            Header { text: qsTr("Dec"); columnWidth: 44 }
            Header { text: qsTr("Hex"); columnWidth: 50 }
            Header { text: qsTr("Oct"); columnWidth: 44 }
            Header { text: "HTML"; columnWidth: 70 }
            Header { text: qsTr("Name") }
        }
        ListView {
            objectName: "rows"
            Layout.fillWidth: true
            Layout.preferredHeight: 340
            clip: true
            spacing: 2
            model: table.rows
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }
            delegate: AsciiRow {
                required property var modelData
                width: ListView.view.width
                character: modelData
                isCopied: table.copied === modelData.code
                panel: tablePanel
                onCopy: table.copy(modelData.code)
            }
        }
        Label {
            objectName: "footer"
            text: table.footer
            textFormat: Text.PlainText
            color: tablePanel.secondary
            font.pixelSize: WidgetEnvironment.Footnote
        }
    }
}
