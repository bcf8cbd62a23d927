import QtQuick
import QtQuick.Controls.Fusion
import QtQuick.Layouts
import Tamsel

// Every delivery of the chosen source, with the way there: choosing a source, entering its
// key, adding numbers.
Column {
    id: panel

    readonly property color primary: WidgetEnvironment.primary
    readonly property color secondary: WidgetEnvironment.secondary
    readonly property int contentWidth: 390 - 2 * padding

    width: 390
    padding: 14
    spacing: 12

    DeliveriesModel { id: deliveries }
    // Named apart: inside a row's detail, "deliveries" is the detail's own property.
    readonly property DeliveriesModel deliveriesModel: deliveries

    SourceChooser {
        visible: deliveries.content === "chooser"
        width: panel.contentWidth
        onDone: deliveries.choosingSource = false
    }

    RowLayout {
        visible: deliveries.content !== "chooser"
        width: panel.contentWidth
        Text {
            text: qsTr("Deliveries")
            font.pixelSize: WidgetEnvironment.Headline
            font.weight: Font.DemiBold
            color: panel.primary
        }
        Rectangle {
            implicitWidth: sourceLabel.implicitWidth + 12
            implicitHeight: sourceLabel.implicitHeight + 4
            radius: height / 2
            color: Qt.alpha(panel.primary, 0.1)
            Text {
                id: sourceLabel
                anchors.centerIn: parent
                text: deliveries.sourceName
                textFormat: Text.PlainText
                font.pixelSize: WidgetEnvironment.Caption
                font.weight: Font.DemiBold
                color: panel.primary
            }
        }
        Item { Layout.fillWidth: true }
        DeliveriesLink {
            text: qsTr("Change")
            onClicked: deliveries.choosingSource = true
        }
        DeliveriesIconButton {
            visible: deliveries.showsRefresh
            name: "arrow.clockwise"
            size: 14
            help: qsTr("Refresh")
            onClicked: deliveries.refresh()
        }
        Button {
            objectName: "addButton"
            text: deliveries.adding ? qsTr("Done") : qsTr("Add")
            enabled: !deliveries.needsKey
            onClicked: deliveries.adding = !deliveries.adding
        }
    }

    Loader {
        active: deliveries.content === "key"
        visible: active
        width: panel.contentWidth
        sourceComponent: KeySetup {
            width: panel.contentWidth
            source: deliveries.source
        }
    }

    Loader {
        active: deliveries.content === "list" && deliveries.adding
        visible: active
        width: panel.contentWidth
        sourceComponent: deliveries.addForm === "parcel" ? parcelForm : trackingForm
    }
    Component {
        id: parcelForm
        AddToParcelForm {
            width: panel.contentWidth
            onDone: deliveries.adding = false
        }
    }
    Component {
        id: trackingForm
        AddTrackingForm {
            width: panel.contentWidth
            onDone: deliveries.adding = false
        }
    }

    Column {
        visible: deliveries.content === "list"
        width: panel.contentWidth
        spacing: 10

        Text {
            visible: deliveries.listEmptyText !== ""
            text: deliveries.listEmptyText
            textFormat: Text.PlainText
            font.pixelSize: WidgetEnvironment.Body
            color: panel.secondary
        }

        Flickable {
            width: parent.width
            height: Math.min(360, cards.implicitHeight)
            contentHeight: cards.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { policy: cards.implicitHeight > 360 ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded }

            Column {
                id: cards
                width: parent.width
                spacing: 8
                Repeater {
                    model: deliveries.items
                    Rectangle {
                        id: card
                        required property var modelData
                        readonly property bool open: deliveries.expanded === modelData.id
                        width: cards.width
                        implicitHeight: cardContent.implicitHeight + 20
                        radius: 10
                        color: Qt.alpha(panel.primary, 0.05)
                        Column {
                            id: cardContent
                            x: 10
                            y: 10
                            width: parent.width - 20
                            spacing: 6
                            DeliveryRow {
                                width: parent.width
                                item: card.modelData
                                TapHandler { onTapped: deliveries.toggleExpanded(card.modelData.id) }
                            }
                            Loader {
                                active: card.open
                                visible: active
                                width: parent.width
                                sourceComponent: DeliveryDetail {
                                    width: cardContent.width
                                    item: card.modelData
                                    deliveries: panel.deliveriesModel
                                }
                            }
                        }
                    }
                }
            }
        }

        Text {
            width: parent.width
            text: deliveries.footer
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: WidgetEnvironment.Caption
            color: panel.secondary
        }
    }
}
