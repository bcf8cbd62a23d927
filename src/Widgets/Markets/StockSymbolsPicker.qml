import QtQuick
import QtQuick.Controls.Fusion
import QtQuick.Layouts
import Tamsel

// The stock watch list as removable chips with a search to add more, and below them how the
// symbols fall onto the stocks widgets.
ColumnLayout {
    id: picker
    property bool topDivider: false

    Layout.fillWidth: true
    spacing: 10

    StockSymbolsModel { id: model }

    FlowLayout {
        Layout.fillWidth: true
        spacing: 6
        Repeater {
            model: model.chips
            Chip {
                required property var modelData
                title: modelData.title
                onRemoveClicked: model.remove(modelData.symbol)
            }
        }
        AddChip {
            id: addChip
            visible: model.canAdd
            title: qsTr("Add Stock")
            onClicked: popover.open()
        }
    }

    Popup {
        id: popover
        parent: addChip
        y: addChip.height + 4
        padding: 0
        focus: true
        onAboutToShow: model.resetSearch()
        contentItem: StockSearchPanel {
            stocks: model
            onDone: popover.close()
        }
    }

    Label {
        Layout.fillWidth: true
        text: qsTr("Each Stocks widget shows 4 stocks. You can add up to 4 Stocks widgets, each anywhere on the bar:")
        font.pixelSize: WidgetEnvironment.Footnote
        color: FormStyle.secondaryTextColor
        wrapMode: Text.Wrap
    }

    StockTilesPreview {
        pages: model.pages
        onAddClicked: popover.open()
    }
}
