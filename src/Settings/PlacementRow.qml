import QtQuick
import QtQuick.Controls.Fusion
import QtQuick.Layouts
import Tamsel

// One placement in the General page's list; the whole row is clickable.
AbstractButton {
    id: row
    property var placement
    property bool isSelected
    property bool topDivider: false

    Layout.fillWidth: true
    implicitHeight: content.implicitHeight + 14
    hoverEnabled: true

    background: Item {
        Rectangle {
            visible: row.topDivider
            width: parent.width
            height: 1
            color: FormStyle.separatorColor
        }
    }

    contentItem: RowLayout {
        id: content
        spacing: 12
        SymbolIcon {
            name: row.isSelected ? "largecircle.fill.circle" : "circle"
            size: 16
            color: row.isSelected ? FormStyle.accentColor : FormStyle.secondaryTextColor
        }
        SymbolIcon {
            Layout.preferredWidth: 22
            name: row.placement.symbol
            size: 18
            color: FormStyle.secondaryTextColor
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 1
            Label {
                text: row.placement.title
                textFormat: Text.PlainText
                font.pixelSize: WidgetEnvironment.Headline
                font.weight: Font.DemiBold
                color: FormStyle.textColor
            }
            Label {
                Layout.fillWidth: true
                text: row.placement.detail
                textFormat: Text.PlainText
                font.pixelSize: WidgetEnvironment.Footnote
                color: FormStyle.secondaryTextColor
                wrapMode: Text.Wrap
            }
        }
    }
}
