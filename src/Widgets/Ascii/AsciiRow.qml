import QtQuick
import QtQuick.Layouts
import Tamsel

// One code: glyph, decimal, hex, octal, HTML reference and name.
Rectangle {
    id: row
    required property var character
    required property bool isCopied
    required property ToolPanel panel
    signal copy()

    readonly property bool control: character.control

    implicitHeight: cells.implicitHeight + 8
    radius: 6
    antialiasing: true
    color: isCopied ? Qt.alpha(panel.palette.highlight, 0.25)
                    : Qt.alpha(panel.primary, hover.hovered ? 0.08 : 0.03)

    component Cell: Text {
        property real columnWidth: -1
        Layout.preferredWidth: columnWidth
        Layout.fillWidth: columnWidth < 0
        color: row.panel.primary
        font.family: "monospace"
        font.pixelSize: WidgetEnvironment.Body
        textFormat: Text.PlainText
    }

    RowLayout {
        id: cells
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        spacing: 0
        Cell {
            columnWidth: 52
            text: row.character.glyph
            color: row.control ? AppColors.orange : row.panel.primary
            font.pixelSize: row.control ? WidgetEnvironment.Footnote : WidgetEnvironment.Title
            font.weight: Font.Bold
        }
        Cell { columnWidth: 44; text: row.character.dec }
        Cell { columnWidth: 50; text: row.character.hex }
        Cell { columnWidth: 44; text: row.character.oct }
        Cell { columnWidth: 70; text: row.character.html }
        Cell {
            text: row.character.name
            color: row.panel.secondary
            font.family: ""
            font.pixelSize: WidgetEnvironment.Footnote
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }
    HoverHandler { id: hover }
    TapHandler { onTapped: row.copy() }
}
