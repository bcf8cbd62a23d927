import QtQuick
import QtQuick.Controls.Fusion
import QtQuick.Layouts
import Tamsel

// The addresses, the country and the lookup time, with copy buttons and a refresh.
ToolPanel {
    id: panel
    contentWidth: 300 - 2 * padding

    ColumnLayout {
        width: parent.width
        spacing: 10

        Text {
            text: qsTr("IP Address")
            color: panel.primary
            font.pixelSize: WidgetEnvironment.Headline
            font.weight: Font.DemiBold
        }
        InfoRow {
            objectName: "publicRow"
            Layout.fillWidth: true
            label: qsTr("Public IP")
            value: NetworkInfoService.publicIP
            copyable: true
        }
        InfoRow {
            objectName: "countryRow"
            Layout.fillWidth: true
            label: qsTr("Country")
            value: NetworkInfoService.countryText
        }
        InfoRow {
            objectName: "localRow"
            Layout.fillWidth: true
            label: qsTr("Local IP")
            value: NetworkInfoService.localIP
            copyable: true
        }
        InfoRow {
            objectName: "latencyRow"
            Layout.fillWidth: true
            label: qsTr("Latency")
            value: NetworkInfoService.latencyText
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
                objectName: "note"
                Layout.fillWidth: true
                text: NetworkInfoService.note
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: panel.secondary
                font.pixelSize: WidgetEnvironment.Caption
            }
            Button {
                objectName: "refreshButton"
                text: qsTr("Refresh")
                onClicked: NetworkInfoService.refresh()
            }
        }
    }
}
