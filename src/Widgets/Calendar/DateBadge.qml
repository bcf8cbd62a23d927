import QtQuick
import Tamsel

// A small calendar sheet: the weekday over the day number.
Item {
    id: badge

    property string weekday
    property string day

    readonly property color primary: WidgetEnvironment.primary

    implicitWidth: 40
    implicitHeight: 44

    AccentTinted { id: tint; fallback: AppColors.red }

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: Qt.alpha(badge.primary, 0.08)
    }
    Column {
        anchors.centerIn: parent
        spacing: 0
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: badge.weekday
            textFormat: Text.PlainText
            color: tint.color
            font.pixelSize: WidgetEnvironment.Micro
            font.weight: Font.Bold
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: badge.day
            textFormat: Text.PlainText
            color: badge.primary
            font.pixelSize: 20
            font.weight: Font.DemiBold
        }
    }
}
