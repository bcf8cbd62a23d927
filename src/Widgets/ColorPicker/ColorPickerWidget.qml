import QtQuick
import Tamsel

// The eyedropper and the newest picked colours; a swatch opens the colour's details.
Tile {
    id: tile
    readonly property color primary: WidgetEnvironment.primary
    horizontalPadding: 12

    // Named so that no delegate property of the same name shadows it.
    ColorPickerModel { id: pickerModel }

    Row {
        spacing: 8
        Rectangle {
            id: dropper
            objectName: "eyedropper"
            anchors.verticalCenter: parent.verticalCenter
            width: 34
            height: 34
            radius: 17
            antialiasing: true
            color: tile.WidgetEnvironment.fill
            opacity: pickerModel.available ? 1 : 0.4
            AccentTinted { id: tint; fallback: tile.primary }
            SymbolIcon {
                anchors.centerIn: parent
                name: "eyedropper.halffull"
                size: 17
                color: tint.color
            }
            TapHandler {
                enabled: pickerModel.available
                onTapped: pickerModel.pick(dropper)
            }
            HelpText {
                text: pickerModel.available ? qsTr("Pick a color anywhere on screen; its hex code is copied")
                                       : qsTr("Color picking isn't available on this desktop")
            }
        }
        Column {
            visible: pickerModel.history.length === 0
            anchors.verticalCenter: parent.verticalCenter
            spacing: 1
            Text {
                text: qsTr("Color Picker")
                color: tile.WidgetEnvironment.secondary
                font.pixelSize: WidgetEnvironment.Footnote
                font.weight: Font.Medium
            }
            Text {
                text: qsTr("Pick a color")
                color: tile.primary
                font.pixelSize: WidgetEnvironment.Body
                font.weight: Font.DemiBold
            }
        }
        Repeater {
            model: pickerModel.swatches
            ColorSwatch {
                required property string modelData
                anchors.verticalCenter: parent.verticalCenter
                hex: modelData
                picker: pickerModel
            }
        }
    }
}
