import QtQuick
import Tamsel

// Where deliveries come from: three cards, the current one checked.
Column {
    id: chooser

    signal done()
    readonly property color primary: WidgetEnvironment.primary
    readonly property color secondary: WidgetEnvironment.secondary

    spacing: 10

    SourceChooserModel {
        id: choices
        onDone: chooser.done()
    }

    Text {
        text: qsTr("How do you want to track deliveries?")
        font.pixelSize: WidgetEnvironment.Headline
        font.weight: Font.DemiBold
        color: chooser.primary
    }

    Repeater {
        model: choices.choices
        Rectangle {
            id: card
            required property var modelData
            width: chooser.width
            implicitHeight: cardRow.implicitHeight + 20
            radius: 10
            color: Qt.alpha(chooser.primary, 0.06)

            Row {
                id: cardRow
                x: 10
                y: 10
                spacing: 10
                SymbolIcon {
                    name: card.modelData.symbol
                    size: 22
                    color: WidgetEnvironment.tint
                }
                Column {
                    width: card.width - 20 - 22 - 16 - 2 * cardRow.spacing
                    spacing: 2
                    Text {
                        width: parent.width
                        text: card.modelData.title
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: WidgetEnvironment.Headline
                        font.weight: Font.DemiBold
                        color: chooser.primary
                    }
                    Text {
                        width: parent.width
                        text: card.modelData.detail
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: WidgetEnvironment.Footnote
                        color: chooser.secondary
                    }
                }
                SymbolIcon {
                    width: 16
                    name: "checkmark"
                    size: 14
                    opacity: card.modelData.checked ? 1 : 0
                    color: chooser.secondary
                }
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: choices.choose(card.modelData.source)
            }
        }
    }
}
