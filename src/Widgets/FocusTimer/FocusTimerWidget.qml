import QtQuick
import Tamsel

// The focus countdown: the ring starts and pauses it, the time opens the length popover, the
// menu resets it or picks a preset length.
Item {
    id: root
    readonly property Component popover: duration
    implicitWidth: tile.implicitWidth
    implicitHeight: tile.implicitHeight

    FocusTimerModel { id: timer }

    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: menu.popup()
    }
    TileMenu {
        id: menu
        items: timer.menuItems
        onTriggered: (id) => {
            if (id === "custom")
                PopoverHost.open(timeColumn, duration)
            else
                timer.menuTriggered(id)
        }
    }

    Tile {
        id: tile
        readonly property color primary: WidgetEnvironment.primary
        anchors.fill: parent
        horizontalPadding: 12

        Row {
            spacing: 10
            RingGauge {
                id: ring
                objectName: "ring"
                anchors.verticalCenter: parent.verticalCenter
                width: 44
                height: 44
                value: timer.ringValue
                tint: BarRules.accentColor(Preferences.accent)
                lineWidth: 4
                SymbolIcon {
                    name: timer.running ? "pause.fill" : "play.fill"
                    size: 16
                    color: tile.primary
                }
                TapHandler {
                    onTapped: timer.toggle()
                }
                HelpText { text: qsTr("Start or pause") }
            }
            Column {
                id: timeColumn
                objectName: "timeColumn"
                anchors.verticalCenter: parent.verticalCenter
                spacing: 1
                Text {
                    text: timer.timeText
                    textFormat: Text.PlainText
                    color: tile.primary
                    font.pixelSize: 20
                    font.weight: Font.DemiBold
                }
                Text {
                    text: timer.running ? qsTr("Focusing") : qsTr("Set time")
                    color: tile.WidgetEnvironment.secondary
                    font.pixelSize: WidgetEnvironment.Footnote
                    font.weight: Font.Medium
                }
                TapHandler {
                    onTapped: PopoverHost.toggle(timeColumn, duration)
                }
                HelpText { text: qsTr("Choose how long to focus") }
            }
        }
    }

    // Loaded by address when it opens: its controls and their style would otherwise load with
    // the bar.
    Component {
        id: duration
        Loader {
            id: durationView
            Component.onCompleted: setSource(Qt.resolvedUrl("FocusDurationView.qml"),
                                             { model: timer, minutes: FocusTimerPrefs.focusMinutes })
            Connections {
                target: durationView.item
                function onStart(m) {
                    timer.start(m)
                    PopoverHost.close(timeColumn)
                }
            }
        }
    }
}
