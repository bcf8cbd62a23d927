import QtQuick
import QtQuick.Controls.Fusion
import QtQuick.Layouts
import Tamsel

// A form row whose number moves by a fixed step within a range; the title shows the number.
FormRow {
    id: row
    property int value
    property int from
    property int to
    property int step: 1
    signal picked(int value)

    NotificationsSettingsModel { id: steps }

    RowLayout {
        spacing: 0
        Button {
            text: "−"
            implicitWidth: 26
            implicitHeight: 22
            enabled: row.enabled && row.value > row.from
            onClicked: row.picked(steps.stepped(row.value, -1, row.from, row.to, row.step))
        }
        Button {
            text: "+"
            implicitWidth: 26
            implicitHeight: 22
            enabled: row.enabled && row.value < row.to
            onClicked: row.picked(steps.stepped(row.value, 1, row.from, row.to, row.step))
        }
    }
}
