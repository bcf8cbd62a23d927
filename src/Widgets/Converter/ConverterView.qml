import QtQuick
import QtQuick.Controls.Fusion
import QtQuick.Layouts
import Tamsel

// Converts an amount between currencies or between units; only the two currencies are kept.
ToolPanel {
    id: panel
    contentWidth: 280 - 2 * padding

    ConverterModel { id: converter; followsSource: true }
    Component.onCompleted: converter.load()

    component SwapButton: ToolButton {
        flat: true
        implicitWidth: 28
        contentItem: SymbolIcon {
            name: "arrow.left.arrow.right"
            size: 15
            color: panel.primary
        }
    }

    ColumnLayout {
        width: parent.width
        spacing: 10

        RowLayout {
            objectName: "modePicker"
            Layout.fillWidth: true
            spacing: 0
            Repeater {
                model: [qsTr("Currency"), qsTr("Units")]
                Button {
                    required property int index
                    required property string modelData
                    Layout.fillWidth: true
                    text: modelData
                    checkable: true
                    checked: converter.mode === index
                    onClicked: converter.mode = index
                }
            }
        }
        TextField {
            objectName: "amountField"
            Layout.fillWidth: true
            placeholderText: qsTr("Amount")
            text: converter.amountText
            onTextEdited: converter.setAmountText(text)
            onEditingFinished: text = Qt.binding(() => converter.amountText)
        }

        ColumnLayout {
            visible: converter.mode === ConverterModel.Currency
            Layout.fillWidth: true
            spacing: 10
            RowLayout {
                Layout.fillWidth: true
                ComboBox {
                    objectName: "fromCurrency"
                    Layout.fillWidth: true
                    model: converter.currencies
                    currentIndex: converter.currencies.indexOf(converter.from)
                    displayText: converter.from
                    onActivated: (index) => converter.from = converter.currencies[index]
                }
                SwapButton { onClicked: converter.swapCurrencies() }
                ComboBox {
                    objectName: "toCurrency"
                    Layout.fillWidth: true
                    model: converter.currencies
                    currentIndex: converter.currencies.indexOf(converter.to)
                    displayText: converter.to
                    onActivated: (index) => converter.to = converter.currencies[index]
                }
            }
            TextEdit {
                objectName: "currencyResult"
                Layout.fillWidth: true
                text: converter.currencyResult
                readOnly: true
                selectByMouse: true
                textFormat: TextEdit.PlainText
                color: panel.primary
                font.pixelSize: WidgetEnvironment.LargeValue
                font.weight: Font.DemiBold
            }
            Label {
                text: qsTr("European Central Bank rates via Frankfurter")
                color: panel.secondary
                font.pixelSize: WidgetEnvironment.Caption
            }
        }

        ColumnLayout {
            visible: converter.mode === ConverterModel.Units
            Layout.fillWidth: true
            spacing: 10
            RowLayout {
                Layout.fillWidth: true
                Label { text: qsTr("Type") }
                ComboBox {
                    objectName: "category"
                    Layout.fillWidth: true
                    model: converter.categoryTitles
                    currentIndex: converter.category
                    onActivated: (index) => converter.category = index
                }
            }
            RowLayout {
                Layout.fillWidth: true
                ComboBox {
                    objectName: "fromUnit"
                    Layout.fillWidth: true
                    model: converter.unitSymbols
                    currentIndex: converter.fromUnit
                    onActivated: (index) => converter.fromUnit = index
                }
                SwapButton { onClicked: converter.swapUnits() }
                ComboBox {
                    objectName: "toUnit"
                    Layout.fillWidth: true
                    model: converter.unitSymbols
                    currentIndex: converter.toUnit
                    onActivated: (index) => converter.toUnit = index
                }
            }
            TextEdit {
                objectName: "unitResult"
                Layout.fillWidth: true
                text: converter.convertedUnits
                readOnly: true
                selectByMouse: true
                textFormat: TextEdit.PlainText
                color: panel.primary
                font.pixelSize: WidgetEnvironment.LargeValue
                font.weight: Font.DemiBold
            }
        }
    }
}
