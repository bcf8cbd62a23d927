import QtQuick
import Tamsel

// The newest copied text; a click lists the recent ones, and a click on one copies it again.
Item {
    id: root
    readonly property Component popover: history

    readonly property color primary: WidgetEnvironment.primary
    readonly property color secondary: WidgetEnvironment.secondary
    readonly property var items: ClipboardMonitor.items
    // A copy on its way (its owner not answered yet); renderings of the tile wait for it.
    readonly property bool loading: ClipboardMonitor.isReading
    implicitWidth: tile.implicitWidth
    Component.onCompleted: ClipboardMonitor.start()
    implicitHeight: tile.implicitHeight

    Tile {
        id: tile
        anchors.fill: parent
        horizontalPadding: 12

        AccentTinted { id: tint; fallback: AppColors.teal }

        Row {
            spacing: 10
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "doc.on.clipboard"
                size: 18
                color: tint.color
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                // The cap is for what was copied; the tile's own words always show whole.
                width: root.items.length > 0 ? Math.min(120, Math.max(caption.implicitWidth, latest.implicitWidth))
                                             : Math.max(caption.implicitWidth, latest.implicitWidth)
                spacing: 1
                Text {
                    id: caption
                    text: qsTr("Clipboard")
                    font.pixelSize: WidgetEnvironment.Footnote
                    font.weight: Font.Medium
                    color: root.secondary
                }
                Text {
                    id: latest
                    width: parent.width
                    text: root.items.length > 0 ? ClipboardMonitor.display(root.items[0]) : qsTr("Nothing copied yet")
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.pixelSize: WidgetEnvironment.Body
                    font.weight: Font.DemiBold
                    color: root.primary
                }
            }
        }
    }

    TapHandler { onTapped: PopoverHost.toggle(tile, history) }
    HelpText { text: qsTr("Click to see recent copies · click an item to copy it again") }

    Component {
        id: history
        ClipboardHistoryView { onCopied: PopoverHost.close(tile) }
    }
}
