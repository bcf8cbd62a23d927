import QtQuick
import Tamsel

// The default microphone: a round button that mutes and unmutes it, and its state.
Tile {
    id: tile

    readonly property color primary: WidgetEnvironment.primary
    readonly property bool muted: MicControl.muted
    readonly property bool available: MicControl.available
    horizontalPadding: 12

    Component.onCompleted: MicControl.start()

    AccentTinted { id: tint; fallback: AppColors.green }

    Row {
        spacing: 10

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 38
            height: 38
            radius: 19
            color: !tile.available ? tile.WidgetEnvironment.fill
                   : tile.muted ? AppColors.red : Qt.alpha(tint.color, 0.8)
            Behavior on color { ColorAnimation { duration: 150; easing.type: Easing.OutQuad } }
            SymbolIcon {
                anchors.centerIn: parent
                name: tile.muted || !tile.available ? "mic.slash.fill" : "mic.fill"
                size: 15
                font.weight: Font.DemiBold
                color: tile.available ? "white" : tile.primary
            }
            TapHandler { onTapped: MicControl.toggle() }
            HelpText {
                text: !tile.available ? qsTr("No sound server is running")
                      : tile.muted ? qsTr("Unmute the microphone") : qsTr("Mute the microphone")
            }
        }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 1
            Text {
                text: qsTr("Microphone")
                font.pixelSize: WidgetEnvironment.Footnote
                font.weight: Font.Medium
                color: tile.WidgetEnvironment.secondary
            }
            Text {
                text: !tile.available ? qsTr("Unavailable")
                      : tile.muted ? qsTr("Muted")
                      //: %1 is the microphone's volume in percent.
                      : qsTr("On · %1%").arg(MicControl.volume)
                textFormat: Text.PlainText
                font.pixelSize: WidgetEnvironment.Body
                font.weight: Font.DemiBold
                color: tile.primary
            }
        }
    }
}
