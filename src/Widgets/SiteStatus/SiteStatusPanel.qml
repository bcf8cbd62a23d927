import QtQuick
import QtQuick.Controls.Fusion
import QtQuick.Layouts
import Tamsel

// Every watched site with its latest result; sites are added and removed here.
ToolPanel {
    id: panel
    contentWidth: 320 - 2 * padding

    property bool invalid: false
    // Checks go on while the panel is open, even if the tile leaves the bar meanwhile.
    property QtObject hold: ServiceHold { service: SiteMonitor }

    function add() {
        const accepted = SiteMonitor.add(field.text)
        invalid = !accepted
        if (accepted)
            field.text = ""
    }

    ColumnLayout {
        width: parent.width
        spacing: 8

        Text {
            text: qsTr("Site Status")
            color: panel.primary
            font.pixelSize: WidgetEnvironment.Headline
            font.weight: Font.DemiBold
        }
        Repeater {
            model: SiteMonitor.rows
            RowLayout {
                id: row
                required property var modelData
                objectName: "siteRow"
                Layout.fillWidth: true
                spacing: 8
                Rectangle {
                    objectName: "dot"
                    implicitWidth: 8
                    implicitHeight: 8
                    radius: 4
                    color: row.modelData.state === "up" ? AppColors.ok
                         : row.modelData.state === "down" ? AppColors.danger : AppColors.unknown
                }
                Text {
                    text: row.modelData.host
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    Layout.maximumWidth: 150
                    color: panel.primary
                    font.pixelSize: WidgetEnvironment.Body
                    font.weight: Font.DemiBold
                }
                Item { Layout.fillWidth: true }
                Text {
                    objectName: "detail"
                    text: row.modelData.detail
                    textFormat: Text.PlainText
                    color: panel.secondary
                    font.pixelSize: WidgetEnvironment.Footnote
                }
                SymbolIcon {
                    objectName: "removeButton"
                    name: "xmark.circle.fill"
                    size: 13
                    color: panel.secondary
                    MouseArea {
                        anchors.fill: parent
                        anchors.margins: -3
                        onClicked: SiteMonitor.remove(row.modelData.address)
                    }
                    HelpText { text: qsTr("Remove") }
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 6
            TextField {
                id: field
                objectName: "siteField"
                Layout.fillWidth: true
                placeholderText: "example.com"
                onAccepted: panel.add()
                Component.onCompleted: forceActiveFocus()
            }
            Button {
                objectName: "addButton"
                text: qsTr("Add")
                enabled: field.text.length > 0
                onClicked: panel.add()
            }
        }
        Text {
            objectName: "invalidText"
            visible: panel.invalid
            text: qsTr("That isn't a web address.")
            color: AppColors.danger
            font.pixelSize: WidgetEnvironment.Footnote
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
                text: qsTr("Checked every 5 minutes; you get a notification when a site goes down.")
                wrapMode: Text.Wrap
                color: panel.secondary
                font.pixelSize: WidgetEnvironment.Caption
            }
            Button {
                objectName: "checkNowButton"
                text: qsTr("Check Now")
                onClicked: SiteMonitor.checkAll()
            }
        }
    }
}
