import QtQuick
import QtQuick.Controls.Fusion
import QtQuick.Layouts
import Tamsel

// Every VPN connection with a switch, and the way to the system's VPN settings.
ToolPanel {
    id: panel
    contentWidth: 320 - 2 * padding

    ColumnLayout {
        width: parent.width
        spacing: 10

        Text {
            text: qsTr("VPN")
            color: panel.primary
            font.pixelSize: WidgetEnvironment.Headline
            font.weight: Font.DemiBold
        }
        Text {
            objectName: "emptyText"
            visible: VPNService.connections.length === 0
            Layout.fillWidth: true
            text: qsTr("No VPN set up on this computer. Add one in the network settings, or install your VPN provider's app.")
            wrapMode: Text.Wrap
            color: panel.secondary
            font.pixelSize: WidgetEnvironment.Body
        }
        Repeater {
            model: VPNService.connections
            RowLayout {
                id: row
                required property var modelData
                objectName: "vpnRow"
                Layout.fillWidth: true
                Column {
                    spacing: 1
                    Text {
                        text: row.modelData.name
                        textFormat: Text.PlainText
                        color: panel.primary
                        font.pixelSize: WidgetEnvironment.Body
                        font.weight: Font.DemiBold
                    }
                    Text {
                        text: row.modelData.statusText
                        textFormat: Text.PlainText
                        color: panel.secondary
                        font.pixelSize: WidgetEnvironment.Caption
                    }
                }
                Item { Layout.fillWidth: true }
                Switch {
                    objectName: "vpnSwitch"
                    checked: row.modelData.on
                    enabled: !row.modelData.busy
                    // The service decides the state; the switch shows it at the next look.
                    onToggled: {
                        VPNService.toggle(row.modelData.id)
                        checked = Qt.binding(() => row.modelData.on)
                    }
                }
            }
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: panel.tertiary
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Text {
                Layout.fillWidth: true
                text: qsTr("Some VPN apps only connect from their own app.")
                wrapMode: Text.Wrap
                color: panel.secondary
                font.pixelSize: WidgetEnvironment.Caption
            }
            Button {
                text: qsTr("VPN Settings…")
                onClicked: VPNService.openSettings()
            }
        }
    }
}
