import QtQuick
import Tamsel

// Seven days from today, a dot under each day on which an event starts.
CalendarContent {
    id: root
    title: qsTr("Week")
    content: Component {
        Item {
            id: strip
            readonly property color primary: WidgetEnvironment.primary
            readonly property color accent: BarRules.accentColor(Preferences.accent)
            implicitWidth: days.implicitWidth
            implicitHeight: days.implicitHeight

            WeekModel { id: tileModel }

            Row {
                id: days
                spacing: 6
                Repeater {
                    model: tileModel.days
                    Column {
                        id: column
                        required property var modelData
                        spacing: 3
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: column.modelData.weekday
                            textFormat: Text.PlainText
                            color: strip.WidgetEnvironment.secondary
                            font.pixelSize: WidgetEnvironment.Caption
                            font.weight: Font.DemiBold
                        }
                        Rectangle {
                            width: 26
                            height: 26
                            radius: 13
                            color: column.modelData.today ? strip.accent : "transparent"
                            Text {
                                anchors.centerIn: parent
                                text: column.modelData.day
                                textFormat: Text.PlainText
                                color: column.modelData.today ? "white" : strip.primary
                                font.pixelSize: WidgetEnvironment.Headline
                                font.weight: Font.DemiBold
                            }
                        }
                        Rectangle {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 4
                            height: 4
                            radius: 2
                            color: column.modelData.hasEvent ? strip.accent : "transparent"
                        }
                    }
                }
            }
            MouseArea {
                anchors.fill: parent
                onClicked: CalendarActions.openCalendar()
            }
            HelpText { text: qsTr("The next 7 days; a dot marks days with events. Click to open your calendar app.") }
        }
    }
}
