import QtQuick
import QtQuick.Controls.Fusion
import QtQuick.Layouts
import Tamsel

// The symbol search: matches appear after a short pause in typing; a click or Return adds one.
Pane {
    id: panel
    property StockSymbolsModel stocks
    signal done()

    width: 340
    padding: 12

    ColumnLayout {
        width: parent.width
        spacing: 6

        TextField {
            Layout.fillWidth: true
            placeholderText: qsTr("Company or symbol, e.g. Tesla or TSLA")
            text: panel.stocks.query
            onTextEdited: panel.stocks.query = text
            onAccepted: {
                panel.stocks.addFromQuery()
                panel.done()
            }
            Component.onCompleted: forceActiveFocus()
        }

        Repeater {
            model: panel.stocks.matches
            AbstractButton {
                id: row
                required property var modelData
                Layout.fillWidth: true
                implicitHeight: 24
                hoverEnabled: true
                background: Rectangle {
                    radius: 5
                    color: row.hovered ? FormStyle.hoverColor : "transparent"
                }
                contentItem: RowLayout {
                    Label {
                        Layout.preferredWidth: 70
                        text: row.modelData.symbol
                        textFormat: Text.PlainText
                        font.pixelSize: WidgetEnvironment.Body
                        font.bold: true
                    }
                    Label {
                        Layout.fillWidth: true
                        text: row.modelData.name
                        textFormat: Text.PlainText
                        font.pixelSize: WidgetEnvironment.Footnote
                        color: FormStyle.secondaryTextColor
                        elide: Text.ElideRight
                    }
                    Label {
                        text: row.modelData.exchange
                        textFormat: Text.PlainText
                        font.pixelSize: WidgetEnvironment.Caption
                        color: FormStyle.tertiaryTextColor
                    }
                }
                onClicked: {
                    panel.stocks.add(modelData.symbol)
                    panel.done()
                }
            }
        }
    }
}
