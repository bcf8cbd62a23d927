import QtQuick
import Tamsel

// The note's first line; a click opens the note.
Item {
    id: root
    readonly property Component popover: editor
    implicitWidth: tile.implicitWidth
    implicitHeight: tile.implicitHeight

    QuickNote { id: note }

    TapHandler { onTapped: PopoverHost.toggle(root, editor) }

    Tile {
        id: tile
        readonly property color primary: WidgetEnvironment.primary
        anchors.fill: parent
        horizontalPadding: 12

        Row {
            spacing: 10
            AccentTinted { id: tint; fallback: AppColors.yellow }
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "note.text"
                size: 18
                color: tint.color
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 1
                width: Math.min(140, Math.max(caption.implicitWidth, line.implicitWidth))
                Text {
                    id: caption
                    text: qsTr("Note")
                    color: tile.WidgetEnvironment.secondary
                    font.pixelSize: WidgetEnvironment.Footnote
                    font.weight: Font.Medium
                }
                Text {
                    id: line
                    objectName: "tileLine"
                    width: parent.width
                    text: note.tileLine
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    color: tile.primary
                    font.pixelSize: WidgetEnvironment.Body
                    font.weight: Font.DemiBold
                }
            }
        }
    }
    HelpText { text: qsTr("A quick note, saved automatically") }

    Component {
        id: editor
        Loader { source: "NoteEditor.qml" }
    }
}
