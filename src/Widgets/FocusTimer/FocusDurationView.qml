import QtQuick
import QtQuick.Controls.Fusion
import QtQuick.Layouts
import Tamsel

// Picks a focus length and starts a run of it at once.
PopoverPane {
    id: view
    required property FocusTimerModel model
    property int minutes: 25
    signal start(int minutes)

    // Held to 1...600 here; the field itself takes any whole number.
    function startFocus() {
        view.start(Math.max(1, Math.min(600, view.minutes)))
    }

    contentWidth: 260 - 2 * padding

    ColumnLayout {
        width: parent.width
        spacing: 10

        Label {
            text: qsTr("Focus length")
            font.pixelSize: WidgetEnvironment.Headline
            font.weight: Font.Bold
        }
        RowLayout {
            TextField {
                id: field
                objectName: "minutesField"
                implicitWidth: 64
                text: view.model.minutesText(view.minutes)
                Accessible.name: qsTr("Minutes")
                Component.onCompleted: forceActiveFocus()
                onTextEdited: {
                    const parsed = view.model.parseMinutes(text)
                    if (parsed !== undefined)
                        view.minutes = parsed
                }
            }
            SpinBox {
                objectName: "stepper"
                from: 1
                to: 600
                value: view.minutes
                implicitWidth: 44
                contentItem: Item { }
                Accessible.name: qsTr("Minutes")
                onValueModified: view.minutes = value
            }
            Label { text: qsTr("minutes") }
        }
        Flow {
            Layout.fillWidth: true
            spacing: 6
            Repeater {
                model: view.model.popoverPresets
                Button {
                    required property int modelData
                    text: view.model.minutesText(modelData)
                    font.pixelSize: WidgetEnvironment.Footnote
                    onClicked: view.minutes = modelData
                }
            }
        }
        RowLayout {
            visible: FocusTimerPrefs.focusModeEnabled
            spacing: 4
            SymbolIcon {
                name: "moon.fill"
                size: 12
                color: view.secondary
            }
            Label {
                text: qsTr("Do Not Disturb turns on while the timer runs")
                font.pixelSize: WidgetEnvironment.Footnote
                color: view.secondary
            }
        }
        Button {
            objectName: "startButton"
            text: qsTr("Start Focus")
            highlighted: true
            onClicked: view.startFocus()
        }
    }
    // Return starts from anywhere in the popover, the minutes field included.
    Keys.onReturnPressed: view.startFocus()
    Keys.onEnterPressed: view.startFocus()
}
