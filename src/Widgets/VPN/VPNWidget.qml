import QtQuick
import Tamsel

// The most relevant VPN with its state and a power button; a click elsewhere lists them all.
PopoverTile {
    id: root
    popover: panel

    Component.onCompleted: {
        VPNService.start()
        NetworkInfoService.start()
    }

    help: qsTr("Connect or disconnect the VPNs set up on this computer · click for all of them")

    SymbolIcon {
        anchors.verticalCenter: parent.verticalCenter
        width: 24
        name: VPNService.connected ? "lock.shield.fill" : "lock.open"
        size: 20
        color: VPNService.connected ? AppColors.ok : root.secondary
    }
    Column {
        anchors.verticalCenter: parent.verticalCenter
        spacing: 1
        Text {
            objectName: "name"
            width: Math.min(implicitWidth, 130)
            text: VPNService.primaryName
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: root.primary
            font.pixelSize: WidgetEnvironment.Headline
            font.weight: Font.DemiBold
        }
        Text {
            objectName: "subtitle"
            text: VPNService.subtitle
            textFormat: Text.PlainText
            color: root.secondary
            font.pixelSize: WidgetEnvironment.Footnote
            font.weight: Font.Medium
        }
    }
    RoundButton {
        objectName: "powerButton"
        readonly property string status: VPNService.primaryStatus
        visible: VPNService.hasPrimary
        anchors.verticalCenter: parent.verticalCenter
        symbol: "power"
        fill: status === "Connected" ? AppColors.ok : Qt.alpha(AppColors.gray, 0.6)
        help: status === "Connected" ? qsTr("Disconnect") : qsTr("Connect")
        opacity: status === "Connecting" || status === "Disconnecting" ? 0.5 : 1
        onAction: VPNService.toggle(VPNService.primaryId)
    }

    Component {
        id: panel
        Loader { source: "VPNPanel.qml" }
    }
}
