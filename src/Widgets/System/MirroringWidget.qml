import QtQuick
import Tamsel

// The displays connected besides the main one, mirrored or extended, with a button that
// switches between the two and one for the desktop's display settings.
Tile {
    id: tile
    readonly property color primary: WidgetEnvironment.primary
    readonly property color widgetTint: WidgetEnvironment.widgetTint
    horizontalPadding: 12

    MirroringModel { id: displays }
    AccentTinted { id: tint; fallback: AppColors.blue }

    Row {
        spacing: 10
        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: displays.isMirrored ? "rectangle.on.rectangle.fill" : "rectangle.on.rectangle"
            size: 18
            color: tint.color
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            // Every summary is the tile's own words: wider than usual, it still shows whole. A
            // problem line wraps instead, within a width the bar can hold.
            // Natural widths come from metrics: a wrapping text's own implicit width follows the
            // width this column gives it, which would loop.
            width: Math.max(128, summaryMetrics.advanceWidth, problem.visible ? Math.min(problemMetrics.advanceWidth, 190) : 0)
            spacing: 1
            TextMetrics { id: summaryMetrics; text: summary.text; font: summary.font }
            TextMetrics { id: problemMetrics; text: problem.text; font: problem.font }
            Text {
                text: qsTr("Screen Mirroring")
                color: tile.WidgetEnvironment.secondary
                font.pixelSize: WidgetEnvironment.Footnote
                font.weight: Font.Medium
            }
            Text {
                id: summary
                width: parent.width
                text: displays.summary
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: tile.primary
                font.pixelSize: WidgetEnvironment.Body
                font.weight: Font.DemiBold
            }
            // Why the switch cannot be made, or why the last one was not.
            Text {
                id: problem
                objectName: "problem"
                width: parent.width
                visible: text !== ""
                text: displays.problem
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: tile.WidgetEnvironment.secondary
                font.pixelSize: WidgetEnvironment.Caption
            }
        }
        RoundButton {
            anchors.verticalCenter: parent.verticalCenter
            symbol: displays.isMirrored ? "rectangle.split.2x1" : "rectangle.on.rectangle"
            fill: displays.externalCount > 0 && displays.canSwitch ? tint.color : tile.WidgetEnvironment.separator
            help: displays.problem !== "" ? displays.problem
                  : displays.isMirrored ? qsTr("Extend the desktop again") : qsTr("Mirror this screen on the connected display")
            enabled: displays.externalCount > 0
            onAction: displays.toggle()
        }
        RoundButton {
            anchors.verticalCenter: parent.verticalCenter
            symbol: "airplayvideo"
            fill: tile.widgetTint.valid ? tile.widgetTint : AppColors.indigo
            help: qsTr("Mirror to a wireless display (Wi-Fi) in the display settings")
            onAction: displays.openDisplaySettings()
        }
    }
}
