import QtQuick
import Tamsel

// The popover list of quotes: a title, one row per quote and a line naming the data source.
Item {
    id: list

    property string title
    property var quotes: []
    property string source

    readonly property color primary: WidgetEnvironment.primary
    readonly property color secondary: WidgetEnvironment.secondary

    implicitWidth: 320
    implicitHeight: content.implicitHeight + 28

    Column {
        id: content
        x: 14
        y: 14
        width: parent.width - 28
        spacing: 8

        Text {
            text: list.title
            textFormat: Text.PlainText
            color: list.primary
            font.pixelSize: WidgetEnvironment.Headline
            font.weight: Font.DemiBold
        }
        Text {
            visible: list.quotes.length === 0
            text: qsTr("No data yet.")
            color: list.secondary
            font.pixelSize: WidgetEnvironment.Body
        }
        Repeater {
            model: list.quotes
            QuoteRow {
                required property var modelData
                quote: modelData
                nameWidth: 110
                sparkWidth: 60
                sparkHeight: 18
                rowWidth: content.width
            }
        }
        Text {
            width: parent.width
            text: list.source
            textFormat: Text.PlainText
            color: list.secondary
            font.pixelSize: WidgetEnvironment.Caption
            wrapMode: Text.Wrap
        }
    }
}
