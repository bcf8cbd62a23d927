import QtQuick
import Tamsel

// How full the start-up disk is; a click opens the desktop's disk usage tool.
Item {
    id: root
    readonly property color primary: WidgetEnvironment.primary
    readonly property color secondary: WidgetEnvironment.secondary
    implicitWidth: tile.implicitWidth
    implicitHeight: tile.implicitHeight

    StorageModel { id: storage; widgetTint: root.WidgetEnvironment.widgetTint }

    Tile {
        id: tile
        anchors.fill: parent
        horizontalPadding: 12

        Row {
            visible: !storage.available
            spacing: 6
            SymbolIcon { anchors.verticalCenter: parent.verticalCenter; name: "internaldrive"; size: 14; color: root.primary }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Storage unavailable")
                color: root.primary
                font.pixelSize: WidgetEnvironment.Body
                font.weight: Font.DemiBold
            }
        }
        Row {
            visible: storage.available
            spacing: 10
            RingGauge {
                anchors.verticalCenter: parent.verticalCenter
                width: 40
                height: 40
                value: storage.usedFraction
                tint: storage.ringColor
                lineWidth: 5
                Text {
                    text: storage.percentText
                    textFormat: Text.PlainText
                    color: root.primary
                    font.pixelSize: WidgetEnvironment.Caption
                    font.bold: true
                }
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 1
                Text { text: qsTr("Storage"); color: root.secondary; font.pixelSize: WidgetEnvironment.Footnote; font.weight: Font.Medium }
                Text { textFormat: Text.PlainText; text: storage.freeText; color: root.primary; font.pixelSize: WidgetEnvironment.Body; font.weight: Font.DemiBold }
                Text { textFormat: Text.PlainText; text: storage.totalText; color: root.secondary; font.pixelSize: WidgetEnvironment.Caption }
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: storage.openSettings()
    }
    HelpText { text: qsTr("Space used on your system disk — click for disk usage") }
}
