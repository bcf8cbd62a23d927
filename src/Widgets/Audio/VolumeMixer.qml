import QtQuick
import Tamsel

// The audio-output tile's popover: the system volume and the own volume of each music player
// that is playing.
Column {
    id: mixer

    readonly property color primary: WidgetEnvironment.primary
    readonly property var players: AudioOutputs.players
    width: 300 + 2 * padding
    padding: 14
    spacing: 12

    Component.onCompleted: AudioOutputs.refresh()

    Text {
        text: qsTr("Volume")
        font.pixelSize: WidgetEnvironment.Title
        font.weight: Font.DemiBold
        color: mixer.primary
    }
    MixerRow {
        width: 300
        title: qsTr("System")
        symbol: "laptopcomputer"
        value: AudioOutputs.volume
        onMoved: (v) => AudioOutputs.setVolume(v)
    }
    Repeater {
        model: mixer.players
        MixerRow {
            required property var modelData
            width: 300
            title: modelData.title
            icon: modelData.icon !== "" ? "image://appicon/" + modelData.icon : ""
            symbol: "music.note"
            value: modelData.volume
            onMoved: (v) => AudioOutputs.setAppVolume(modelData.app, v)
        }
    }
    Text {
        width: 300
        wrapMode: Text.WordWrap
        font.pixelSize: WidgetEnvironment.Footnote
        color: mixer.WidgetEnvironment.secondary
        text: mixer.players.length === 0
              ? qsTr("Open Spotify or your music player to set its volume here, separately from the system volume.")
              : qsTr("Music app volumes change only that app — a call in Zoom or another app keeps its volume.")
    }
}
