import QtQuick
import QtQuick.Controls.Fusion
import Tamsel

// A row of joined buttons of which one is chosen. `options` is a list of {value, title}.
Row {
    id: picker
    property var options: []
    property var value
    signal picked(var value)

    spacing: -1
    Repeater {
        model: picker.options
        Button {
            required property var modelData
            required property int index
            text: modelData.title
            checkable: true
            checked: picker.value === modelData.value
            font.pixelSize: WidgetEnvironment.Body
            onClicked: picker.picked(modelData.value)
        }
    }
}
