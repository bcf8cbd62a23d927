import QtQuick
import Tamsel

// The current sound output with the system volume, a button for the volume mixer and one
// button for each of the first three output devices.
Item {
    id: root
    readonly property Component popover: mixerPanel

    readonly property color primary: WidgetEnvironment.primary
    readonly property color secondary: WidgetEnvironment.secondary
    readonly property color accent: BarRules.accentColor(Preferences.accent)
    implicitWidth: tile.implicitWidth
    implicitHeight: tile.implicitHeight

    Component.onCompleted: AudioOutputs.start()

    Tile {
        id: tile
        anchors.fill: parent
        horizontalPadding: 12

        Row {
            spacing: 10

            Column {
                width: 118
                spacing: 4
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    width: parent.width
                    text: AudioOutputs.currentName
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.pixelSize: WidgetEnvironment.Footnote
                    font.weight: Font.DemiBold
                    color: root.primary
                }
                // Without a sound server there is no volume to show or set.
                Row {
                    objectName: "volumeRow"
                    visible: AudioOutputs.available
                    spacing: 4
                    SymbolIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "speaker.fill"
                        size: 9
                        color: root.secondary
                    }
                    VolumeSlider {
                        width: 90
                        height: 14
                        value: AudioOutputs.volume
                        tint: root.accent
                        onMoved: (v) => AudioOutputs.setVolume(v)
                    }
                }
            }

            Rectangle {
                id: mixerButton
                anchors.verticalCenter: parent.verticalCenter
                width: 32
                height: 32
                radius: 16
                color: root.WidgetEnvironment.fill
                SymbolIcon {
                    anchors.centerIn: parent
                    name: "slider.vertical.3"
                    size: 13
                    font.weight: Font.DemiBold
                    color: root.primary
                }
                TapHandler { onTapped: PopoverHost.toggle(tile, mixerPanel) }
                HelpText { text: qsTr("Volume of Spotify and your music player, separate from the system volume") }
            }

            Repeater {
                model: AudioOutputs.devices.slice(0, 3)
                Column {
                    id: deviceButton
                    required property var modelData
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 3
                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 32
                        height: 32
                        radius: 16
                        color: deviceButton.modelData.current
                               ? root.accent
                               : root.WidgetEnvironment.fill
                        SymbolIcon {
                            anchors.centerIn: parent
                            name: deviceButton.modelData.symbol
                            size: 14
                            font.weight: Font.DemiBold
                            color: deviceButton.modelData.current ? "white" : root.primary
                        }
                    }
                    Text {
                        width: 48
                        horizontalAlignment: Text.AlignHCenter
                        text: deviceButton.modelData.shortName
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font.pixelSize: WidgetEnvironment.Micro
                        font.weight: Font.Medium
                        color: root.secondary
                    }
                    TapHandler { onTapped: AudioOutputs.switchTo(deviceButton.modelData.id) }
                    //: %1 is the name of a sound output device, such as “Headphones”.
                    HelpText { text: qsTr("Play sound on %1").arg(deviceButton.modelData.name) }
                }
            }
        }
    }

    Component {
        id: mixerPanel
        Loader { source: "VolumeMixer.qml" }
    }
}
