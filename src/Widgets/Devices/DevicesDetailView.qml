import QtQuick
import QtQuick.Controls
import Tamsel

// Every device reading with its age, how phones and accessories get onto the list, and a
// Refresh button.
Column {
    id: panel

    readonly property color primary: WidgetEnvironment.primary
    readonly property color secondary: WidgetEnvironment.secondary
    readonly property var devices: DeviceBatteryService.devices
    property bool showingSetup: DeviceBatteryService.devices.length === 0

    width: 320 + 2 * padding
    padding: 14
    spacing: 10

    Component.onCompleted: {
        showingSetup = DeviceBatteryService.devices.length === 0
        DeviceBatteryService.reload()
    }

    Text {
        text: qsTr("Device Batteries")
        font.pixelSize: WidgetEnvironment.Title
        font.weight: Font.DemiBold
        color: panel.primary
    }

    Repeater {
        model: panel.devices
        Row {
            id: row
            required property var modelData
            readonly property bool fresh: DevicesRules.isFresh(modelData)
            width: 320
            spacing: 10
            SymbolIcon {
                width: 22
                anchors.verticalCenter: parent.verticalCenter
                name: row.modelData.symbol
                size: 16
                color: panel.primary
            }
            Column {
                width: 320 - 22 - level.width - bolt.width - 3 * row.spacing
                anchors.verticalCenter: parent.verticalCenter
                spacing: 1
                Text {
                    width: parent.width
                    text: row.modelData.name
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: WidgetEnvironment.Body
                    font.weight: Font.DemiBold
                    color: panel.primary
                }
                Text {
                    width: parent.width
                    text: DevicesRules.status(row.modelData)
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: WidgetEnvironment.Caption
                    color: row.fresh ? panel.secondary : AppColors.warning
                }
            }
            SymbolIcon {
                id: bolt
                visible: row.modelData.charging
                width: visible ? implicitWidth : 0
                anchors.verticalCenter: parent.verticalCenter
                name: "bolt.fill"
                size: 13
                color: AppColors.green
            }
            Text {
                id: level
                anchors.verticalCenter: parent.verticalCenter
                text: row.modelData.level + "%"
                textFormat: Text.PlainText
                font.pixelSize: WidgetEnvironment.Headline
                font.weight: Font.DemiBold
                color: panel.primary
            }
        }
    }

    Row {
        spacing: 4
        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: panel.showingSetup ? "chevron.down" : "chevron.right"
            size: 12
            color: panel.secondary
        }
        Text {
            text: qsTr("How to set up")
            font.pixelSize: WidgetEnvironment.Body
            color: panel.primary
        }
        TapHandler { onTapped: panel.showingSetup = !panel.showingSetup }
    }

    Column {
        visible: panel.showingSetup
        width: 320
        spacing: 8
        topPadding: 4
        Text {
            width: parent.width
            wrapMode: Text.WordWrap
            textFormat: Text.StyledText
            font.pixelSize: WidgetEnvironment.Footnote
            color: panel.primary
            text: qsTr("<b>iPhone, iPad and Apple Watch:</b> connect the iPhone to this computer with a cable once and tap “Trust”. Phones that usbmuxd also finds on the network are read over Wi-Fi as well.")
        }
        Text {
            width: parent.width
            wrapMode: Text.WordWrap
            font.pixelSize: WidgetEnvironment.Footnote
            color: panel.secondary
            text: qsTr("Tamsel reads it, and the Apple Watch paired with it, every 2 minutes while it answers over the cable or Wi-Fi. iPhones off the charger often stop answering over Wi-Fi; Tamsel then shows the last level it read, grayed out, with when it was read.")
        }
        Text {
            width: parent.width
            wrapMode: Text.WordWrap
            textFormat: Text.StyledText
            font.pixelSize: WidgetEnvironment.Footnote
            color: panel.primary
            text: qsTr("<b>Headphones, mice and keyboards</b> show up by themselves while connected over Bluetooth, if they report their battery level.")
        }
        Button {
            text: qsTr("Refresh")
            onClicked: {
                DeviceBatteryService.reload()
                DeviceBatteryService.refreshPairedDevices(true)
            }
        }
    }
}
