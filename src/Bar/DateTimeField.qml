import QtQuick
import QtQuick.Controls.Fusion
import QtQuick.Layouts
import Tamsel

// A labelled date, or date and time, field. A click on the date unfolds a month calendar
// under it; hour and minute have spin boxes of their own. Days after `maximum` are not offered.
//
//     DateTimeField { label: qsTr("Date"); value: stored; onPicked: (v) => store(v) }
ColumnLayout {
    id: field

    property string label
    property alias value: fieldModel.value
    property alias showsTime: fieldModel.showsTime
    property alias maximum: fieldModel.maximum
    property bool expanded: false
    readonly property alias model: fieldModel
    signal picked(date value)

    spacing: 6

    DateTimeFieldModel {
        id: fieldModel
        onPicked: (v) => field.picked(v)
    }

    RowLayout {
        spacing: 6
        Label {
            visible: field.label !== ""
            text: field.label
            textFormat: Text.PlainText
        }
        Button {
            objectName: "dateButton"
            text: fieldModel.text
            onClicked: field.expanded = !field.expanded
        }
        SpinBox {
            id: hourBox
            objectName: "hourBox"
            visible: fieldModel.showsTime
            from: 0
            to: 23
            value: fieldModel.hour
            editable: true
            implicitWidth: 64
            textFromValue: (v) => String(v).padStart(2, "0")
            onValueModified: fieldModel.pickTime(value, minuteBox.value)
        }
        Label {
            visible: fieldModel.showsTime
            text: ":"
        }
        SpinBox {
            id: minuteBox
            objectName: "minuteBox"
            visible: fieldModel.showsTime
            from: 0
            to: 59
            value: fieldModel.minute
            editable: true
            implicitWidth: 64
            textFromValue: (v) => String(v).padStart(2, "0")
            onValueModified: fieldModel.pickTime(hourBox.value, value)
        }
    }

    ColumnLayout {
        visible: field.expanded
        spacing: 4
        Layout.preferredWidth: 230

        RowLayout {
            Layout.fillWidth: true
            ToolButton {
                text: "‹"
                onClicked: fieldModel.showPreviousMonth()
            }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: fieldModel.shownMonthTitle
                textFormat: Text.PlainText
                font.weight: Font.DemiBold
            }
            ToolButton {
                text: "›"
                enabled: fieldModel.canShowNextMonth
                onClicked: fieldModel.showNextMonth()
            }
        }
        DayOfWeekRow {
            locale: grid.locale
            Layout.fillWidth: true
            delegate: Label {
                required property string shortName
                text: shortName
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: WidgetEnvironment.Caption
                opacity: 0.6
            }
        }
        MonthGrid {
            id: grid
            objectName: "monthGrid"
            Layout.fillWidth: true
            month: fieldModel.shownMonth
            year: fieldModel.shownYear
            locale: Qt.locale()
            delegate: Item {
                id: cell
                required property int day
                required property int month
                required property int year
                readonly property bool inMonth: month === grid.month
                readonly property bool selectable: fieldModel.maximum, fieldModel.isSelectable(year, month + 1, day)
                readonly property bool selected: fieldModel.value, fieldModel.isSelected(year, month + 1, day)
                objectName: "day-" + year + "-" + (month + 1) + "-" + day
                implicitWidth: 28
                implicitHeight: 24
                Rectangle {
                    anchors.centerIn: parent
                    width: 24
                    height: 22
                    radius: 6
                    visible: cell.selected
                    color: FormStyle.accentColor
                }
                Label {
                    anchors.centerIn: parent
                    text: cell.day
                    textFormat: Text.PlainText
                    color: cell.selected ? "white" : field.palette.text
                    opacity: !cell.selectable ? 0.25 : cell.inMonth ? 1 : 0.45
                }
                TapHandler {
                    enabled: cell.selectable
                    onTapped: fieldModel.pickDay(cell.year, cell.month + 1, cell.day)
                }
            }
        }
    }
}
