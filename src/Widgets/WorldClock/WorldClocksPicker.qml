import QtQuick
import QtQuick.Controls.Fusion
import QtQuick.Layouts
import Tamsel

// The world clocks: one chip per configured zone with its local time, and a search that adds
// the time zone of a city, up to four.
ColumnLayout {
    id: picker
    property bool topDivider: false

    Layout.fillWidth: true
    Layout.topMargin: 8
    Layout.bottomMargin: 8
    spacing: 8

    WorldClocksModel { id: model }

    Rectangle {
        visible: picker.topDivider
        Layout.fillWidth: true
        Layout.topMargin: -8
        Layout.bottomMargin: 4
        implicitHeight: 1
        color: FormStyle.separatorColor
    }

    Label {
        text: qsTr("World Clocks")
        font.pixelSize: WidgetEnvironment.Headline
        color: FormStyle.textColor
    }

    FlowLayout {
        Layout.fillWidth: true
        spacing: 6
        Repeater {
            model: model.chips
            Chip {
                required property var modelData
                title: modelData.title
                detail: modelData.detail
                onRemoveClicked: model.remove(modelData.zone)
            }
        }
        AddChip {
            id: addChip
            visible: model.canAdd
            title: qsTr("Add City")
            onClicked: popover.open()

            Popup {
                id: popover
                y: addChip.height + 4
                padding: 0
                focus: true
                contentItem: Loader {
                    active: popover.opened
                    sourceComponent: CitySearchPanel {
                        prompt: qsTr("Search for a city")
                        onPicked: (suggestion) => {
                            popover.close()
                            model.add(suggestion)
                        }
                    }
                }
            }
        }
    }

    Label {
        Layout.fillWidth: true
        text: model.caption
        textFormat: Text.PlainText
        font.pixelSize: WidgetEnvironment.Footnote
        color: FormStyle.secondaryTextColor
        wrapMode: Text.Wrap
    }
}
