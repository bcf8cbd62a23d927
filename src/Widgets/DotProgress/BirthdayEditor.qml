import QtQuick
import QtQuick.Controls.Fusion
import QtQuick.Layouts
import Tamsel

// Sets or clears the birthday that the your-year tile counts from.
PopoverPane {
    id: editor
    required property DotProgressModel model

    contentWidth: 260 - 2 * padding

    ColumnLayout {
        width: parent.width
        spacing: 10

        Label {
            text: qsTr("Your Year")
            font.pixelSize: WidgetEnvironment.Headline
            font.weight: Font.Bold
        }
        Label {
            Layout.fillWidth: true
            text: qsTr("Your year starts on your birthday. Each dot is a week since then.")
            wrapMode: Text.Wrap
            font.pixelSize: WidgetEnvironment.Footnote
            color: editor.secondary
        }
        DateTimeField {
            objectName: "birthdayField"
            label: qsTr("Birthday")
            showsTime: false
            maximum: new Date()
            value: editor.model.birthdayPickerDate
            onPicked: (v) => editor.model.setBirthday(v)
        }
        Button {
            objectName: "clearButton"
            visible: DotProgressPrefs.birthday !== undefined
            text: qsTr("Clear")
            palette.buttonText: AppColors.danger
            onClicked: editor.model.clearBirthday()
        }
    }
}
