import QtQuick
import QtQuick.Controls.Fusion
import QtQuick.Layouts
import Tamsel

// The user's own keys for the quote services, the watched symbols and the crypto ranking.
FormPage {
    id: page

    MarketsSettingsModel { id: markets }

    FormSection {
        title: qsTr("Stocks")
        FormRow {
            KeyField {
                id: stocksKey
                Layout.fillWidth: true
                account: "finnhub"
                placeholder: qsTr("Finnhub API key")
                onAccepted: markets.stocksKeyAccepted(text)
            }
        }
        FormRow {
            RowLayout {
                Layout.fillWidth: true
                spacing: 4
                // Wraps, so the link beside it stays inside the box in longer languages.
                Label {
                    Layout.fillWidth: true
                    text: qsTr("Stocks use your own free key, saved in your keyring.")
                    wrapMode: Text.WordWrap
                    font.pixelSize: WidgetEnvironment.Footnote
                    color: FormStyle.secondaryTextColor
                }
                Label {
                    text: markets.stocksKeyLinkText
                    textFormat: Text.PlainText
                    font.pixelSize: WidgetEnvironment.Footnote
                    color: FormStyle.accentColor
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: Qt.openUrlExternally(markets.stocksKeyLink)
                    }
                }
            }
        }
        Loader {
            property bool topDivider: false
            Layout.fillWidth: true
            active: markets.stocksPicker.toString() !== ""
            visible: active
            source: markets.stocksPicker
        }
    }

    FormSection {
        title: qsTr("Crypto")
        FormPicker {
            title: qsTr("Crypto Top 5")
            options: markets.cryptoChoices
            value: markets.cryptoRanking
            onPicked: (value) => markets.cryptoRanking = value
        }
        FormRow {
            KeyField {
                Layout.fillWidth: true
                account: "coingecko"
                placeholder: qsTr("CoinGecko demo key (optional)")
            }
        }
        FormNote {
            text: qsTr("Only used for the market-cap ranking; a free CoinGecko demo key raises its rate limit.")
        }
    }

    FormSection {
        FormNote {
            Layout.topMargin: 6
            text: qsTr("Prices are for information only and are not investment advice.")
        }
    }
}
