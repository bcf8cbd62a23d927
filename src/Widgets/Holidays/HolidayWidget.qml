import QtQuick
import Tamsel

// The next public holiday where the user lives; a click lists the next ones.
Item {
    id: root
    readonly property Component popover: panel
    implicitWidth: tile.implicitWidth
    implicitHeight: tile.implicitHeight

    // Every showing asks; the service decides whether to download.
    Component.onCompleted: HolidayService.refresh()
    onVisibleChanged: if (visible) HolidayService.refresh()

    TapHandler { onTapped: PopoverHost.toggle(root, panel) }

    Tile {
        id: tile
        readonly property color primary: WidgetEnvironment.primary
        readonly property color secondary: WidgetEnvironment.secondary
        anchors.fill: parent
        horizontalPadding: 12

        Row {
            spacing: 10
            AccentTinted { id: tint; fallback: "#FF9500" }
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "party.popper"
                size: 22
                color: tint.color
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 1
                Text {
                    objectName: "name"
                    visible: HolidayService.hasNext
                    width: Math.min(implicitWidth, 160)
                    text: HolidayService.nextName
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    color: tile.primary
                    font.pixelSize: WidgetEnvironment.Headline
                    font.weight: Font.DemiBold
                }
                Text {
                    objectName: "when"
                    visible: HolidayService.hasNext
                    text: HolidayService.nextWhen
                    textFormat: Text.PlainText
                    color: tile.secondary
                    font.pixelSize: WidgetEnvironment.Footnote
                    font.weight: Font.Medium
                }
                Text {
                    objectName: "status"
                    visible: !HolidayService.hasNext
                    text: HolidayService.status
                    textFormat: Text.PlainText
                    color: tile.secondary
                    font.pixelSize: WidgetEnvironment.Body
                }
            }
        }
    }
    HelpText { text: qsTr("The next public holiday where you live · click for the next ones") }

    Component {
        id: panel
        Loader { source: "HolidayPanel.qml" }
    }
}
