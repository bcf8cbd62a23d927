import QtQuick
import Tamsel

// How many watched sites are down, and when they were last checked; a click opens the list.
Item {
    id: root
    readonly property Component popover: panelComponent
    objectName: "siteStatusTile"
    readonly property Component panel: panelComponent
    implicitWidth: tile.implicitWidth
    implicitHeight: tile.implicitHeight

    Component.onCompleted: SiteMonitor.start()

    TapHandler { onTapped: PopoverHost.toggle(root, panelComponent) }

    Tile {
        id: tile
        readonly property color primary: WidgetEnvironment.primary
        readonly property color secondary: WidgetEnvironment.secondary
        anchors.fill: parent
        horizontalPadding: 12

        Row {
            spacing: 10
            AccentTinted { id: tint; fallback: tile.primary }
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "server.rack"
                size: 20
                color: tint.color
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 1
                Row {
                    spacing: 5
                    Rectangle {
                        objectName: "dot"
                        visible: SiteMonitor.listedCount > 0
                        anchors.verticalCenter: parent.verticalCenter
                        width: 8
                        height: 8
                        radius: 4
                        color: SiteMonitor.downCount > 0 ? "#FF3B30" : "#34C759"
                    }
                    Text {
                        objectName: "summary"
                        text: SiteMonitor.listedCount > 0 ? SiteMonitor.summary : qsTr("Site Status")
                        textFormat: Text.PlainText
                        color: tile.primary
                        font.pixelSize: WidgetEnvironment.Headline
                        font.weight: Font.DemiBold
                    }
                }
                Text {
                    objectName: "checkedLine"
                    text: SiteMonitor.listedCount > 0 ? SiteMonitor.checkedLine : qsTr("Add a site to watch")
                    textFormat: Text.PlainText
                    color: tile.secondary
                    font.pixelSize: WidgetEnvironment.Footnote
                    font.weight: Font.Medium
                }
            }
        }
    }
    HelpText { text: qsTr("Watches your websites and tells you when one goes down · click to add sites") }

    Component {
        id: panelComponent
        Loader { source: "SiteStatusPanel.qml" }
    }
}
