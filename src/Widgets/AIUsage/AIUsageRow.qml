import QtQuick
import Tamsel

// One usage card: symbol, title and figure; the limit bar where the card knows one; the detail.
// In the tile (compact) a row with a bar leaves its detail out.
Column {
    id: row

    required property var card
    property bool compact: true
    readonly property color primary: WidgetEnvironment.primary
    readonly property color secondary: WidgetEnvironment.secondary
    readonly property int textSize: compact ? WidgetEnvironment.Caption : WidgetEnvironment.Body

    spacing: 2

    Item {
        width: row.width
        height: Math.max(title.implicitHeight, value.implicitHeight)

        Row {
            spacing: 5
            anchors.verticalCenter: parent.verticalCenter
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: row.card.symbol
                size: row.compact ? 9 : 11
                font.bold: true
                color: row.card.color
            }
            Text {
                id: title
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, row.width - value.implicitWidth - 4 - (row.compact ? 14 : 16))
                text: row.card.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                color: row.primary
                font.pixelSize: row.textSize
                font.weight: Font.DemiBold
            }
        }
        Text {
            id: value
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: row.card.value
            textFormat: Text.PlainText
            color: row.primary
            font.pixelSize: row.textSize
            font.weight: Font.DemiBold
        }
    }

    Item {
        objectName: "bar"
        visible: row.card.hasFraction
        width: row.width
        height: row.compact ? 3 : 5
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: Qt.alpha(row.primary, 0.12)
        }
        Rectangle {
            objectName: "fill"
            width: parent.width * AIUsageService.barFill(row.card.fraction)
            height: parent.height
            radius: height / 2
            color: AIUsageService.barColor(row.card.fraction, row.card.color)
        }
    }

    Text {
        objectName: "detail"
        visible: !(row.compact && row.card.hasFraction)
        width: row.width
        text: row.card.detail
        textFormat: Text.PlainText
        wrapMode: row.compact ? Text.NoWrap : Text.Wrap
        maximumLineCount: row.compact ? 1 : 2
        elide: Text.ElideRight
        color: row.secondary
        font.pixelSize: row.compact ? WidgetEnvironment.Micro : WidgetEnvironment.Footnote
    }
}
