import QtQuick
import Tamsel

// Days, or hours and minutes, until one date the user cares about. A click opens the editor.
Item {
    id: root
    readonly property Component popover: editor
    implicitWidth: tile.implicitWidth
    implicitHeight: tile.implicitHeight

    CountdownModel { id: countdown }

    Tile {
        id: tile
        readonly property color primary: WidgetEnvironment.primary
        readonly property color secondary: WidgetEnvironment.secondary
        anchors.fill: parent
        horizontalPadding: 12

        AccentTinted { id: tint; fallback: AppColors.orange }

        Row {
            spacing: 10
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "hourglass"
                size: 18
                color: tint.color
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 1
                width: Math.max(90, implicitWidth)
                Text {
                    visible: countdown.hasDate
                    text: countdown.remainingText
                    textFormat: Text.PlainText
                    color: tile.primary
                    font.pixelSize: WidgetEnvironment.Value
                    font.weight: Font.DemiBold
                }
                Text {
                    visible: countdown.hasDate
                    width: Math.min(implicitWidth, 160)
                    text: countdown.caption
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    color: tile.secondary
                    font.pixelSize: WidgetEnvironment.Footnote
                    font.weight: Font.Medium
                }
                Text {
                    visible: !countdown.hasDate
                    text: qsTr("Countdown")
                    color: tile.secondary
                    font.pixelSize: WidgetEnvironment.Footnote
                    font.weight: Font.Medium
                }
                Text {
                    visible: !countdown.hasDate
                    text: qsTr("Set a date")
                    color: tile.primary
                    font.pixelSize: WidgetEnvironment.Body
                    font.weight: Font.DemiBold
                }
            }
        }
    }

    TapHandler { onTapped: PopoverHost.toggle(root, editor) }
    HelpText { text: qsTr("Days left until something you're looking forward to") }

    Component {
        id: editor
        CountdownEditor { model: countdown }
    }
}
