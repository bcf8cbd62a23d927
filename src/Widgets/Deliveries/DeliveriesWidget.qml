import QtQuick
import Tamsel

// The next two deliveries not delivered yet, or a line saying what to do next; a click opens
// the panel with every delivery.
Item {
    id: root
    readonly property Component popover: panel

    readonly property color primary: WidgetEnvironment.primary
    readonly property color secondary: WidgetEnvironment.secondary
    implicitWidth: tile.implicitWidth
    implicitHeight: tile.implicitHeight

    DeliveriesModel { id: deliveries }
    Component.onCompleted: deliveries.start()

    Tile {
        id: tile
        anchors.fill: parent
        horizontalPadding: 12

        AccentTinted { id: tint; fallback: AppColors.brown }

        Loader {
            sourceComponent: deliveries.tileRows.length > 0 ? rowsView : emptyView
        }
    }

    Component {
        id: rowsView
        Column {
            width: 230
            spacing: 5
            Repeater {
                model: deliveries.tileRows
                DeliveryRow {
                    required property var modelData
                    width: 230
                    item: modelData
                    compact: true
                }
            }
        }
    }

    Component {
        id: emptyView
        Row {
            spacing: 10
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "shippingbox.fill"
                size: 20
                color: tint.color
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 1
                Text {
                    text: qsTr("Deliveries")
                    font.pixelSize: WidgetEnvironment.Footnote
                    font.weight: Font.Medium
                    color: root.secondary
                }
                Text {
                    objectName: "emptyText"
                    width: Math.min(implicitWidth, 200)
                    text: deliveries.emptyText
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: WidgetEnvironment.Body
                    font.weight: Font.DemiBold
                    color: root.primary
                }
            }
        }
    }

    Rectangle {
        visible: deliveries.badge !== ""
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 6
        width: badgeText.implicitWidth + 10
        height: badgeText.implicitHeight + 4
        radius: height / 2
        color: root.WidgetEnvironment.separator
        Text {
            id: badgeText
            anchors.centerIn: parent
            text: deliveries.badge
            textFormat: Text.PlainText
            font.pixelSize: WidgetEnvironment.Micro
            font.weight: Font.Bold
            color: root.primary
        }
    }

    TapHandler { onTapped: PopoverHost.toggle(tile, panel) }
    HelpText { text: qsTr("Your deliveries — click to see them all or add one") }

    Component {
        id: panel
        Loader { source: "DeliveriesPanel.qml" }
    }
}
