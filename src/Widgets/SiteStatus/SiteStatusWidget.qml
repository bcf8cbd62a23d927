import QtQuick
import Tamsel

// How many watched sites are down, and when they were last checked; a click opens the list.
PopoverTile {
    id: root
    popover: panelComponent
    objectName: "siteStatusTile"
    readonly property Component panel: panelComponent

    Component.onCompleted: SiteMonitor.start()

    help: qsTr("Watches your websites and tells you when one goes down · click to add sites")

    AccentTinted { id: tint; fallback: root.primary }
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
                color: SiteMonitor.downCount > 0 ? AppColors.danger : AppColors.ok
            }
            Text {
                objectName: "summary"
                text: SiteMonitor.listedCount > 0 ? SiteMonitor.summary : qsTr("Site Status")
                textFormat: Text.PlainText
                color: root.primary
                font.pixelSize: WidgetEnvironment.Headline
                font.weight: Font.DemiBold
            }
        }
        Text {
            objectName: "checkedLine"
            text: SiteMonitor.listedCount > 0 ? SiteMonitor.checkedLine : qsTr("Add a site to watch")
            textFormat: Text.PlainText
            color: root.secondary
            font.pixelSize: WidgetEnvironment.Footnote
            font.weight: Font.Medium
        }
    }

    Component {
        id: panelComponent
        Loader { source: "SiteStatusPanel.qml" }
    }
}
