import QtQuick
import Tamsel

// What is left of today: up to three events and a count of the others, with a large date for
// the kind "agenda".
CalendarContent {
    id: root
    property bool showsDate: true
    title: qsTr("Today's Agenda")
    content: Component {
        Item {
            id: agenda
            readonly property color primary: WidgetEnvironment.primary
            readonly property color secondary: WidgetEnvironment.secondary
            implicitWidth: parts.implicitWidth
            implicitHeight: parts.implicitHeight

            AgendaTileModel { id: tileModel }

            Row {
                id: parts
                spacing: 10
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.showsDate
                    width: 40
                    spacing: 0
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: tileModel.dayText
                        textFormat: Text.PlainText
                        color: agenda.primary
                        font.pixelSize: WidgetEnvironment.LargeValue
                        font.weight: Font.Bold
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: tileModel.monthText
                        textFormat: Text.PlainText
                        color: agenda.secondary
                        font.pixelSize: WidgetEnvironment.Caption
                        font.weight: Font.DemiBold
                    }
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 200
                    spacing: 3
                    Text {
                        visible: tileModel.rows.length === 0
                        text: qsTr("Nothing else today")
                        color: agenda.primary
                        font.pixelSize: WidgetEnvironment.Body
                        font.weight: Font.DemiBold
                    }
                    Repeater {
                        model: tileModel.rows
                        Row {
                            id: line
                            required property var modelData
                            spacing: 6
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 56
                                text: line.modelData.time
                                textFormat: Text.PlainText
                                color: agenda.secondary
                                font.pixelSize: WidgetEnvironment.Caption
                                font.weight: Font.Medium
                                elide: Text.ElideRight
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 200 - 56 - 6
                                text: line.modelData.title
                                textFormat: Text.PlainText
                                color: line.modelData.color
                                font.pixelSize: WidgetEnvironment.Footnote
                                font.weight: Font.DemiBold
                                elide: Text.ElideRight
                            }
                        }
                    }
                }
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: tileModel.more > 0
                    width: more.implicitWidth + 12
                    height: more.implicitHeight + 4
                    radius: height / 2
                    color: Qt.alpha(agenda.primary, 0.1)
                    Text {
                        id: more
                        anchors.centerIn: parent
                        text: qsTr("+%1").arg(tileModel.more)
                        textFormat: Text.PlainText
                        color: agenda.primary
                        font.pixelSize: WidgetEnvironment.Caption
                        font.weight: Font.DemiBold
                    }
                }
            }
            MouseArea {
                anchors.fill: parent
                onClicked: CalendarActions.openCalendar()
            }
            HelpText { text: qsTr("What's left today. Click to open your calendar app.") }
        }
    }
}
