import QtQuick
import Tamsel

// The small "Join" button of meetings with a link: filled in the accent colour on the tile,
// plain in the agenda's rows.
Rectangle {
    id: button

    property url link
    property string help
    property bool prominent: true

    readonly property color primary: WidgetEnvironment.primary

    implicitWidth: label.implicitWidth + 16
    implicitHeight: 20
    radius: 6
    color: prominent ? (area.pressed ? Qt.darker(AppColors.action, 1.2) : AppColors.action)
                     : Qt.alpha(primary, area.pressed ? 0.22 : 0.12)

    Text {
        id: label
        anchors.centerIn: parent
        text: qsTr("Join")
        font.pixelSize: WidgetEnvironment.Footnote
        font.weight: Font.DemiBold
        color: button.prominent ? "white" : button.primary
    }
    MouseArea {
        id: area
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: CalendarActions.openLink(button.link)
    }
    HelpText { text: button.help }
}
