import QtQuick
import QtQuick.Controls.Fusion
import QtQuick.Layouts
import Tamsel

// How the watched symbols fill the stocks widgets: four slots per widget, live quotes where
// there are some, and empty slots that offer to add a stock.
ColumnLayout {
    id: preview
    property var pages: []
    signal addClicked()

    spacing: 8

    Repeater {
        model: preview.pages
        ColumnLayout {
            id: page
            required property var modelData
            spacing: 3

            Label {
                //: %1 is the widget's number, 1 to 4.
                text: qsTr("Widget %1").arg(page.modelData.number)
                textFormat: Text.PlainText
                font.pixelSize: WidgetEnvironment.Caption
                font.weight: Font.DemiBold
                color: FormStyle.secondaryTextColor
            }
            Rectangle {
                implicitWidth: slots.implicitWidth + 16
                implicitHeight: slots.implicitHeight + 16
                radius: 14
                color: Qt.rgba(0.12, 0.12, 0.12, 1)

                Row {
                    id: slots
                    x: 8
                    y: 8
                    spacing: 6
                    Repeater {
                        model: page.modelData.slots
                        Item {
                            id: slot
                            required property var modelData
                            readonly property bool filled: modelData.symbol !== undefined
                            width: 62
                            height: 46

                            Rectangle {
                                visible: slot.filled
                                anchors.fill: parent
                                radius: 9
                                color: Qt.rgba(1, 1, 1, 0.07)
                                Column {
                                    anchors.centerIn: parent
                                    spacing: 1
                                    Label {
                                        anchors.horizontalCenter: parent.horizontalCenter
                                        text: slot.modelData.title ?? ""
                                        textFormat: Text.PlainText
                                        font.pixelSize: WidgetEnvironment.Caption
                                        font.weight: Font.DemiBold
                                        color: Qt.rgba(1, 1, 1, 0.6)
                                    }
                                    Label {
                                        anchors.horizontalCenter: parent.horizontalCenter
                                        text: slot.modelData.price ?? ""
                                        textFormat: Text.PlainText
                                        font.pixelSize: WidgetEnvironment.Body
                                        font.weight: Font.DemiBold
                                        color: "white"
                                    }
                                    Label {
                                        anchors.horizontalCenter: parent.horizontalCenter
                                        text: slot.modelData.change ?? " "
                                        textFormat: Text.PlainText
                                        font.pixelSize: WidgetEnvironment.Caption
                                        font.weight: Font.DemiBold
                                        color: slot.modelData.change === " " ? Qt.rgba(1, 1, 1, 0.6)
                                             : slot.modelData.gain ? AppColors.green : AppColors.red
                                    }
                                }
                            }
                            AbstractButton {
                                visible: !slot.filled
                                anchors.fill: parent
                                hoverEnabled: true
                                ToolTip.visible: hovered
                                ToolTip.text: qsTr("Add a stock")
                                onClicked: preview.addClicked()
                                background: Rectangle {
                                    radius: 9
                                    color: "transparent"
                                    border.width: 1
                                    border.color: Qt.rgba(1, 1, 1, 0.25)
                                }
                                contentItem: SymbolIcon {
                                    name: "plus"
                                    size: 12
                                    color: Qt.rgba(1, 1, 1, 0.6)
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
