import QtQuick
import Tamsel

// The agenda popover: today's and tomorrow's events, and the way to the calendar program.
Item {
    id: view

    readonly property color primary: WidgetEnvironment.primary

    implicitWidth: 290
    implicitHeight: column.implicitHeight + 28

    AgendaModel { id: tileModel }

    Column {
        id: column
        x: 14
        y: 14
        width: 262
        spacing: 10

        Repeater {
            model: tileModel.sections
            Column {
                id: section
                required property var modelData
                width: parent.width
                spacing: 10
                Text {
                    text: section.modelData.title
                    textFormat: Text.PlainText
                    color: view.primary
                    font.pixelSize: WidgetEnvironment.Headline
                    font.weight: Font.Bold
                }
                Text {
                    visible: section.modelData.events.length === 0
                    text: qsTr("No events")
                    color: view.WidgetEnvironment.secondary
                    font.pixelSize: WidgetEnvironment.Headline
                }
                Repeater {
                    model: section.modelData.events
                    EventRow { required property var modelData; event: modelData }
                }
            }
        }
        Rectangle {
            width: parent.width
            height: 1
            color: view.WidgetEnvironment.separator
        }
        Text {
            text: qsTr("Open Calendar")
            color: "#0A84FF"
            font.pixelSize: WidgetEnvironment.Headline
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: CalendarActions.openCalendar()
            }
        }
    }
}
