import QtQuick
import Tamsel

// The small round icon button of the tiles: a white symbol on a filled 32-point circle.
//
//     RoundButton { symbol: "play.fill"; fill: AppColors.action; help: qsTr("Start"); onAction: watch.toggle() }
//
// `help` is shown as it is, so callers pass text that is already translated. A disabled button
// ignores clicks and is drawn faded. Files that also import QtQuick.Controls import Tamsel
// after it, so this type wins over the controls' own round button.
Item {
    id: button

    property string symbol
    property color fill: AppColors.action
    property string help
    signal action()

    implicitWidth: 32
    implicitHeight: 32
    opacity: enabled ? 1 : 0.4

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        antialiasing: true
        color: button.fill
        // Pressing darkens the circle a little, as plain buttons do.
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: "black"
            opacity: area.pressed ? 0.18 : 0
        }
    }

    SymbolIcon {
        anchors.centerIn: parent
        name: button.symbol
        // The icon font's glyphs sit smaller in their box than text of the same size.
        size: 16
        color: "white"
    }

    MouseArea {
        id: area
        anchors.fill: parent
        enabled: button.enabled
        cursorShape: Qt.PointingHandCursor
        onClicked: button.action()
    }
    HelpText { text: button.help }
}
