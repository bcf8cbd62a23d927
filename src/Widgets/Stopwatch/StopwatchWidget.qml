import QtQuick
import Tamsel

// A running time with tenths, a reset button and a start/pause button.
Tile {
    id: tile
    readonly property color primary: WidgetEnvironment.primary
    horizontalPadding: 12

    StopwatchModel { id: clock }
    AccentTinted { id: tint; fallback: AppColors.brightBlue }

    Row {
        spacing: 10
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(92, implicitWidth)
            text: clock.timeText
            textFormat: Text.PlainText
            color: tile.primary
            font.pixelSize: 24
            font.weight: Font.DemiBold
        }
        RoundButton {
            objectName: "resetButton"
            anchors.verticalCenter: parent.verticalCenter
            symbol: "arrow.counterclockwise"
            fill: Qt.alpha(tile.primary, 0.1)
            help: qsTr("Reset")
            enabled: Stopwatch.canReset
            onAction: Stopwatch.reset()
        }
        RoundButton {
            objectName: "startButton"
            anchors.verticalCenter: parent.verticalCenter
            symbol: Stopwatch.running ? "pause.fill" : "play.fill"
            fill: Stopwatch.running ? AppColors.orange : tint.color
            help: Stopwatch.running ? qsTr("Pause") : qsTr("Start")
            onAction: Stopwatch.toggle()
        }
    }
}
