import QtQuick
import Tamsel

// Today's timed events on an hour track under a line with the next one; a click opens the
// agenda.
CalendarContent {
    id: root
    readonly property Component popover: agenda
    // Here rather than in the content, where the property above could not reach it.
    Component { id: agenda; AgendaView {} }
    title: qsTr("Day Plan")
    content: Component {
        Item {
            id: plan
            readonly property color primary: WidgetEnvironment.primary
            implicitWidth: 320
            implicitHeight: column.implicitHeight

            DayPlanModel { id: tileModel }

            Column {
                id: column
                width: 320
                spacing: 4
                Item {
                    width: parent.width
                    height: Math.max(headline.implicitHeight, count.implicitHeight)
                    Row {
                        id: lead
                        anchors.left: parent.left
                        anchors.right: count.left
                        anchors.rightMargin: 6
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 6
                        Text {
                            id: time
                            anchors.verticalCenter: parent.verticalCenter
                            visible: tileModel.hasNext
                            text: tileModel.nextTime
                            textFormat: Text.PlainText
                            color: tileModel.nextColor
                            font.pixelSize: WidgetEnvironment.Caption
                            font.weight: Font.Bold
                        }
                        Text {
                            id: headline
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.min(implicitWidth, lead.width - (time.visible ? time.width + 6 : 0))
                            text: tileModel.hasNext ? tileModel.nextTitle : tileModel.status
                            textFormat: Text.PlainText
                            color: plan.primary
                            font.pixelSize: WidgetEnvironment.Footnote
                            font.weight: Font.DemiBold
                            elide: Text.ElideRight
                        }
                    }
                    Text {
                        id: count
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: tileModel.countText
                        textFormat: Text.PlainText
                        color: plan.WidgetEnvironment.secondary
                        font.pixelSize: WidgetEnvironment.Caption
                    }
                }
                DayTimeline {
                    width: parent.width
                    height: 32
                    plan: tileModel
                }
            }
            MouseArea {
                anchors.fill: parent
                onClicked: PopoverHost.toggle(plan, agenda)
            }
            HelpText { text: qsTr("Your day — click for the full agenda") }
        }
    }
}
