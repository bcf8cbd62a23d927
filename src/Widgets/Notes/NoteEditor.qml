import QtQuick
import QtQuick.Controls.Fusion
import QtQuick.Layouts
import Tamsel

// The note itself; every change is stored as it is typed.
ToolPanel {
    id: panel

    ColumnLayout {
        spacing: 8

        Label {
            text: qsTr("Quick Note")
            font.pixelSize: WidgetEnvironment.Headline
            font.weight: Font.Bold
        }
        Rectangle {
            Layout.preferredWidth: 300
            Layout.preferredHeight: 220
            radius: 8
            antialiasing: true
            color: Qt.alpha(panel.primary, 0.06)
            ScrollView {
                anchors.fill: parent
                anchors.margins: 6
                // A wrapping text area sized by its own width would loop; it takes the view's.
                contentWidth: availableWidth
                TextArea {
                    objectName: "noteText"
                    text: NotesPrefs.quickNote
                    textFormat: TextEdit.PlainText
                    wrapMode: TextEdit.Wrap
                    font.pixelSize: WidgetEnvironment.Headline
                    background: Item { }
                    Component.onCompleted: forceActiveFocus()
                    onTextChanged: if (text !== NotesPrefs.quickNote) NotesPrefs.quickNote = text
                }
            }
        }
    }
}
