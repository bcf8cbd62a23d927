import QtQuick
import Tamsel

// Today's running or next meeting with its times, a countdown and a round join button.
CalendarContent {
    id: root
    title: qsTr("Next Meeting")
    content: Component {
        Item {
            id: meeting
            readonly property color primary: WidgetEnvironment.primary
            implicitWidth: tileModel.hasNext ? row.implicitWidth : done.implicitWidth
            implicitHeight: tileModel.hasNext ? row.implicitHeight : done.implicitHeight

            NextMeetingModel { id: tileModel }
            AccentTinted { id: tint; fallback: tileModel.color }

            Row {
                id: row
                visible: tileModel.hasNext
                spacing: 10
                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "calendar"
                    size: 20
                    color: tint.color
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 160
                    spacing: 1
                    Text {
                        width: parent.width
                        text: tileModel.title
                        textFormat: Text.PlainText
                        color: meeting.primary
                        font.pixelSize: WidgetEnvironment.Body
                        font.weight: Font.DemiBold
                        elide: Text.ElideRight
                    }
                    Text {
                        width: parent.width
                        text: tileModel.times
                        textFormat: Text.PlainText
                        color: meeting.WidgetEnvironment.secondary
                        font.pixelSize: WidgetEnvironment.Caption
                        elide: Text.ElideRight
                    }
                }
                RoundButton {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: tileModel.joinLink.toString() !== ""
                    symbol: "video.fill"
                    fill: AppColors.action
                    help: tileModel.joinHelp
                    onAction: CalendarActions.openLink(tileModel.joinLink)
                }
            }
            Row {
                id: done
                visible: !tileModel.hasNext
                spacing: 6
                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "checkmark.circle"
                    size: 14
                    color: meeting.primary
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("No more meetings today")
                    color: meeting.primary
                    font.pixelSize: WidgetEnvironment.Body
                    font.weight: Font.DemiBold
                }
            }
        }
    }
}
