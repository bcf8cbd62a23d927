import QtQuick
import QtQuick.Controls.Fusion
import QtQuick.Layouts
import Tamsel

// Title and date of the countdown, stored as they are typed and picked.
PopoverPane {
    id: editor
    required property CountdownModel model

    contentWidth: 300 - 2 * padding

    ColumnLayout {
        width: parent.width
        spacing: 10

        Label {
            text: qsTr("Countdown")
            font.pixelSize: WidgetEnvironment.Headline
            font.weight: Font.Bold
        }
        TextField {
            objectName: "titleField"
            Layout.fillWidth: true
            placeholderText: qsTr("What are you counting down to?")
            text: editor.model.editorTitle
            onTextEdited: CountdownPrefs.countdownTitle = text
            Component.onCompleted: forceActiveFocus()
        }
        DateTimeField {
            objectName: "dateField"
            label: qsTr("Date")
            showsTime: true
            value: editor.model.pickerDate
            onPicked: (v) => editor.model.setDate(v)
        }
        Button {
            objectName: "clearButton"
            visible: CountdownPrefs.countdownDate !== undefined
            text: qsTr("Clear Countdown")
            onClicked: editor.model.clear()
        }
    }
}
