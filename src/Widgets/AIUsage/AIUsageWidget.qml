import QtQuick
import Tamsel

// The first three usage cards; a click opens the full list.
Item {
    id: root
    readonly property Component popover: details
    implicitWidth: tile.implicitWidth
    implicitHeight: tile.implicitHeight

    readonly property var cards: AIUsageService.cards
    // The first cards come from a worker; renderings of the tile wait for them.
    readonly property bool loading: AIUsageService.isLoading

    Component.onCompleted: AIUsageService.start()
    onVisibleChanged: if (visible) AIUsageService.start()

    Tile {
        id: tile
        readonly property color primary: WidgetEnvironment.primary
        anchors.fill: parent
        horizontalPadding: 12

        AccentTinted { id: tint; fallback: AppColors.purple }

        Row {
            visible: root.cards.length === 0
            spacing: 10
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "sparkles"
                size: 18
                color: tint.color
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 1
                Text {
                    text: qsTr("AI Usage")
                    color: tile.WidgetEnvironment.secondary
                    font.pixelSize: WidgetEnvironment.Footnote
                    font.weight: Font.Medium
                }
                Text {
                    objectName: "status"
                    text: AIUsageService.isLoading ? qsTr("Loading…") : qsTr("Nothing to show yet")
                    color: tile.primary
                    font.pixelSize: WidgetEnvironment.Body
                    font.weight: Font.DemiBold
                }
            }
        }

        Column {
            visible: root.cards.length > 0
            width: 210
            spacing: 5
            Repeater {
                model: root.cards.slice(0, 3)
                AIUsageRow {
                    required property var modelData
                    card: modelData
                    compact: true
                    width: 210
                }
            }
        }
    }

    TapHandler { onTapped: PopoverHost.toggle(root, details) }
    HelpText { text: qsTr("Your AI plan limits and API spending — click for details") }

    Component {
        id: details
        Loader { source: "AIUsageDetails.qml" }
    }
}
