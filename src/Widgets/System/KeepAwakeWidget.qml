import QtQuick
import Tamsel

// Keeps the display awake for 30 minutes, 1 or 2 hours, or until stopped.
Tile {
    id: tile
    readonly property color primary: WidgetEnvironment.primary
    horizontalPadding: 12

    AccentTinted { id: tint; fallback: KeepAwake.isOn ? AppColors.orange : tile.WidgetEnvironment.secondary }

    Row {
        spacing: 8
        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: KeepAwake.isOn ? "cup.and.saucer.fill" : "cup.and.saucer"
            size: 18
            color: tint.color
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            Text {
                text: KeepAwake.status
                textFormat: Text.PlainText
                color: tile.primary
                font.pixelSize: WidgetEnvironment.Footnote
                font.weight: Font.DemiBold
            }
            Row {
                spacing: 4
                Repeater {
                    //: A button: 30 minutes, written short with your language's own unit symbol.
                    model: [{ label: qsTr("30m"), minutes: 30 },
                            //: A button: 1 hour, written short with your language's own unit symbol.
                            { label: qsTr("1h"), minutes: 60 },
                            //: A button: 2 hours, written short with your language's own unit symbol.
                            { label: qsTr("2h"), minutes: 120 }, { label: "∞", minutes: 0 }]
                    Rectangle {
                        required property var modelData
                        readonly property bool selected: KeepAwake.isOn && KeepAwake.minutes === modelData.minutes
                        // Units run longer in other languages ("30 min"): the pill grows with its label.
                        width: Math.max(30, Math.ceil(label.implicitWidth) + 10)
                        height: 20
                        radius: 10
                        color: selected ? AppColors.orange : Qt.alpha(tile.primary, 0.1)
                        Text {
                            id: label
                            anchors.centerIn: parent
                            text: parent.modelData.label
                            textFormat: Text.PlainText
                            color: parent.selected ? "white" : tile.primary
                            font.pixelSize: WidgetEnvironment.Caption
                            font.weight: Font.DemiBold
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: KeepAwake.choose(parent.modelData.minutes)
                        }
                    }
                }
            }
        }
    }

    HelpText { text: qsTr("Keep the display from sleeping for a while") }
}
