import QtQuick
import QtQuick.Controls.Fusion
import Tamsel

// The watch list with a remove button per symbol, and a search field that finds symbols to add.
Item {
    id: panel

    readonly property color primary: WidgetEnvironment.primary
    readonly property color secondary: WidgetEnvironment.secondary
    readonly property color tertiary: Qt.alpha(primary, 0.35)

    implicitWidth: 340
    implicitHeight: content.implicitHeight + 28

    StocksPanelModel { id: panelModel }
    // Quotes go on while the panel is open, even if the tile leaves the bar meanwhile.
    property QtObject hold: ServiceHold { service: StocksService }

    Column {
        id: content
        x: 14
        y: 14
        width: parent.width - 28
        spacing: 8

        Text {
            text: qsTr("Stocks")
            color: panel.primary
            font.pixelSize: WidgetEnvironment.Headline
            font.weight: Font.DemiBold
        }

        Flickable {
            width: parent.width
            height: Math.min(300, rows.implicitHeight)
            contentHeight: rows.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { policy: rows.implicitHeight > 300 ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded }

            Column {
                id: rows
                width: parent.width
                spacing: 6
                Repeater {
                    model: panelModel.rows
                    Row {
                        id: row
                        required property var modelData
                        spacing: 8

                        SymbolIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: "minus.circle.fill"
                            size: 14
                            color: AppColors.danger
                            opacity: 0.8
                            MouseArea {
                                anchors.fill: parent
                                anchors.margins: -3
                                onClicked: panelModel.remove(row.modelData.symbol)
                            }
                            //: %1 is a stock symbol, such as AAPL.
                            HelpText { text: qsTr("Remove %1").arg(row.modelData.symbol) }
                        }
                        Loader {
                            anchors.verticalCenter: parent.verticalCenter
                            sourceComponent: row.modelData.quote !== undefined ? quoteRow : placeholder
                            Component {
                                id: quoteRow
                                QuoteRow { quote: row.modelData.quote; rowWidth: content.width - 22 }
                            }
                            Component {
                                id: placeholder
                                Row {
                                    Text {
                                        id: symbolText
                                        text: row.modelData.symbol
                                        textFormat: Text.PlainText
                                        color: panel.primary
                                        font.pixelSize: WidgetEnvironment.Body
                                        font.weight: Font.DemiBold
                                    }
                                    Item {
                                        width: Math.max(0, content.width - 22 - symbolText.implicitWidth - loading.implicitWidth)
                                        height: 1
                                    }
                                    Text {
                                        id: loading
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: row.modelData.note ?? ""
                                        textFormat: Text.PlainText
                                        color: panel.secondary
                                        font.pixelSize: WidgetEnvironment.Caption
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }

        TextField {
            id: field
            width: parent.width
            placeholderText: qsTr("Add a stock: name or symbol")
            text: panelModel.query
            onTextEdited: panelModel.query = text
            onAccepted: panelModel.submit()
            Component.onCompleted: forceActiveFocus()
        }

        Repeater {
            model: panelModel.matches
            Item {
                id: match
                required property var modelData
                width: content.width
                height: matchRow.implicitHeight + 4

                Row {
                    id: matchRow
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6
                    Text {
                        id: matchSymbol
                        anchors.verticalCenter: parent.verticalCenter
                        text: match.modelData.symbol
                        textFormat: Text.PlainText
                        color: panel.primary
                        font.pixelSize: WidgetEnvironment.Body
                        font.weight: Font.DemiBold
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.max(0, content.width - matchSymbol.implicitWidth - matchExchange.implicitWidth - 12)
                        text: match.modelData.name
                        textFormat: Text.PlainText
                        color: panel.secondary
                        font.pixelSize: WidgetEnvironment.Footnote
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    Text {
                        id: matchExchange
                        anchors.verticalCenter: parent.verticalCenter
                        text: match.modelData.exchange
                        textFormat: Text.PlainText
                        color: panel.tertiary
                        font.pixelSize: WidgetEnvironment.Caption
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: panelModel.choose(match.modelData.symbol)
                }
            }
        }

        Text {
            width: parent.width
            text: panelModel.sourceNote
            textFormat: Text.PlainText
            color: panel.secondary
            font.pixelSize: WidgetEnvironment.Caption
            wrapMode: Text.Wrap
        }
    }
}
