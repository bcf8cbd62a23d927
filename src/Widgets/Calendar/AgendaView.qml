import QtQuick
import Tamsel

// The agenda popover: today's and tomorrow's events, and the way to the calendar program. The
// lines are one virtualised list: only those in view have items.
Item {
    id: view

    readonly property color primary: WidgetEnvironment.primary
    // Taller days scroll.
    readonly property real maxListHeight: 440

    implicitWidth: 290
    implicitHeight: list.height + footer.implicitHeight + 38

    AgendaModel { id: tileModel }

    ListView {
        id: list
        objectName: "agendaList"
        x: 14
        y: 14
        width: 262
        height: Math.min(contentHeight, view.maxListHeight)
        clip: contentHeight > view.maxListHeight
        boundsBehavior: Flickable.StopAtBounds
        spacing: 10
        model: tileModel.rows
        delegate: Item {
            id: line
            required property int kind
            required property string title
            required property string time
            required property color color
            required property url joinLink
            required property string joinHelp

            width: ListView.view.width
            implicitHeight: line.kind === AgendaRows.Event ? row.implicitHeight : label.implicitHeight
            height: implicitHeight

            Text {
                id: label
                visible: line.kind !== AgendaRows.Event
                width: parent.width
                text: line.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: line.kind === AgendaRows.Heading ? view.primary : view.WidgetEnvironment.secondary
                font.pixelSize: WidgetEnvironment.Headline
                font.weight: line.kind === AgendaRows.Heading ? Font.Bold : Font.Normal
            }
            EventRow {
                id: row
                visible: line.kind === AgendaRows.Event
                width: parent.width
                event: line
            }
        }
    }
    Column {
        id: footer
        x: 14
        y: list.y + list.height + 10
        width: 262
        spacing: 10
        Rectangle {
            width: parent.width
            height: 1
            color: view.WidgetEnvironment.separator
        }
        Text {
            text: qsTr("Open Calendar App")
            color: AppColors.action
            font.pixelSize: WidgetEnvironment.Headline
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: CalendarActions.openCalendar()
            }
        }
    }
}
