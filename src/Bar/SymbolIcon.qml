import QtQuick
import Tamsel

// A system symbol drawn from the icon font; `size` is the point size of the glyph.
Text {
    property string name
    property real size: 14

    text: Symbols.glyph(name)
    textFormat: Text.PlainText
    font.family: Symbols.fontFamily
    font.pixelSize: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    renderType: Text.QtRendering
}
