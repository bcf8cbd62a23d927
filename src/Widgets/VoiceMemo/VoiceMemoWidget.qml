import QtQuick
import Tamsel

// Records a voice memo: idle, a record button, a title and the last status; recording, the
// time, a level meter and a stop button.
Tile {
    id: tile
    readonly property color primary: WidgetEnvironment.primary
    readonly property color secondary: WidgetEnvironment.secondary
    horizontalPadding: 12

    AccentTinted { id: tint; fallback: AppColors.red }

    Row {
        visible: !VoiceMemoRecorder.isRecording
        spacing: 10
        RoundButton {
            objectName: "recordButton"
            anchors.verticalCenter: parent.verticalCenter
            symbol: "mic.fill"
            fill: tint.color
            help: qsTr("Record a voice memo")
            onAction: VoiceMemoRecorder.start()
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 1
            width: Math.min(130, implicitWidth)
            Text {
                text: qsTr("Voice Memo")
                color: tile.secondary
                font.pixelSize: WidgetEnvironment.Footnote
                font.weight: Font.Medium
            }
            Text {
                width: Math.min(130, implicitWidth)
                text: VoiceMemoRecorder.status
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                color: tile.primary
                font.pixelSize: WidgetEnvironment.Body
                font.weight: Font.DemiBold
            }
        }
        SymbolIcon {
            objectName: "folderButton"
            anchors.verticalCenter: parent.verticalCenter
            name: "folder"
            size: 14
            color: tile.secondary
            TapHandler { onTapped: VoiceMemoRecorder.showFolder() }
            HelpText { text: qsTr("Show recordings in the file manager") }
        }
    }

    Row {
        visible: VoiceMemoRecorder.isRecording
        spacing: 10
        Text {
            id: elapsed
            anchors.verticalCenter: parent.verticalCenter
            text: VoiceMemoRecorder.elapsedText
            textFormat: Text.PlainText
            color: tile.primary
            font.pixelSize: WidgetEnvironment.LargeValue
            font.weight: Font.DemiBold
        }
        LevelBars {
            anchors.verticalCenter: parent.verticalCenter
            width: 70
            height: 26
            levels: VoiceMemoRecorder.levels
        }
        RoundButton {
            objectName: "stopButton"
            anchors.verticalCenter: parent.verticalCenter
            symbol: "stop.fill"
            fill: AppColors.red
            help: qsTr("Stop and save")
            onAction: VoiceMemoRecorder.stop()
        }
    }
}
