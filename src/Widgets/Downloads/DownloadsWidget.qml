import QtQuick
import Tamsel

// A button that opens the Downloads folder and the four newest files in it.
Item {
    id: root
    implicitWidth: tile.implicitWidth
    implicitHeight: tile.implicitHeight

    Component.onCompleted: DownloadsWatcher.start()
    onVisibleChanged: if (visible) DownloadsWatcher.start()

    Tile {
        id: tile
        readonly property color primary: WidgetEnvironment.primary
        anchors.fill: parent
        horizontalPadding: 10

        Row {
            spacing: 8
            AccentTinted { id: tint; fallback: AppColors.blue }
            SymbolIcon {
                id: folderButton
                anchors.verticalCenter: parent.verticalCenter
                name: "arrow.down.circle.fill"
                size: 24
                color: tint.color
                TapHandler { onTapped: DownloadsWatcher.openFolder() }
                HelpText { text: qsTr("Open Downloads") }
            }
            Text {
                visible: DownloadsWatcher.recent.length === 0
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("No downloads")
                color: tile.WidgetEnvironment.secondary
                font.pixelSize: WidgetEnvironment.Body
            }
            Repeater {
                model: DownloadsWatcher.shown
                FileIconButton {
                    required property url modelData
                    anchors.verticalCenter: parent.verticalCenter
                    url: modelData
                }
            }
        }
    }
}
