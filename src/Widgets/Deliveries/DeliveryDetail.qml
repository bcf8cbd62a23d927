import QtQuick
import QtQuick.Controls.Fusion
import Tamsel

// The open row of the panel: carrier and number, the latest events, and its page and removal.
Column {
    id: detail

    property var item: ({})
    property DeliveriesModel deliveries
    readonly property color primary: WidgetEnvironment.primary
    readonly property color secondary: WidgetEnvironment.secondary

    leftPadding: 32
    spacing: 6

    Row {
        spacing: 6
        Text {
            visible: (detail.item.carrierName ?? "") !== ""
            anchors.verticalCenter: parent.verticalCenter
            text: detail.item.carrierName ?? ""
            textFormat: Text.PlainText
            font.pixelSize: WidgetEnvironment.Footnote
            font.weight: Font.DemiBold
            color: detail.primary
        }
        TextEdit {
            objectName: "number"
            anchors.verticalCenter: parent.verticalCenter
            text: detail.item.number ?? ""
            textFormat: TextEdit.PlainText
            readOnly: true
            selectByMouse: true
            font.family: "monospace"
            font.pixelSize: WidgetEnvironment.Footnote
            color: detail.secondary
        }
        DeliveriesIconButton {
            anchors.verticalCenter: parent.verticalCenter
            name: "doc.on.doc"
            size: 10
            help: qsTr("Copy tracking number")
            onClicked: detail.deliveries.copyNumber(detail.item.number)
        }
    }

    Repeater {
        model: detail.item.events
        Row {
            id: event
            required property var modelData
            required property int index
            spacing: 8
            Rectangle {
                y: 5
                width: 6
                height: 6
                radius: 3
                color: event.index === 0 && detail.item.color ? detail.item.color
                                                               : Qt.alpha(detail.secondary, 0.5)
            }
            Column {
                width: detail.width - detail.leftPadding - 14
                Text {
                    width: parent.width
                    text: event.modelData.description
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: WidgetEnvironment.Footnote
                    font.weight: event.index === 0 ? Font.DemiBold : Font.Normal
                    color: detail.primary
                }
                Text {
                    width: parent.width
                    text: event.modelData.line
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: WidgetEnvironment.Caption
                    color: detail.secondary
                }
            }
        }
    }

    Row {
        spacing: 8
        Button {
            visible: detail.item.link !== ""
            text: qsTr("Open Tracking")
            font.pixelSize: WidgetEnvironment.Footnote
            onClicked: detail.deliveries.openTracking(detail.item.link)
        }
        Button {
            visible: detail.item.localID !== ""
            text: qsTr("Remove")
            font.pixelSize: WidgetEnvironment.Footnote
            palette.buttonText: AppColors.danger
            onClicked: detail.deliveries.remove(detail.item.localID)
        }
    }
}
