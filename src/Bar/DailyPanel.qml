import QtQuick
import QtQuick.Controls.Fusion
import Tamsel

// The body of a daily tile's popover: the popover window's own colour behind it, controls in
// the bar's colour scheme.
Pane {
    id: panel
    readonly property bool dark: WidgetEnvironment.darkScheme
    readonly property color primary: WidgetEnvironment.primary
    readonly property color secondary: WidgetEnvironment.secondary

    padding: 14
    background: Item { }
    palette.window: dark ? "#262628" : "#F4F4F5"
    palette.windowText: primary
    palette.text: primary
    palette.buttonText: primary
    palette.base: dark ? "#1C1C1E" : "white"
    palette.button: dark ? "#3A3A3C" : "#E8E8EA"
    palette.mid: dark ? "#48484A" : "#C7C7CC"
    palette.placeholderText: secondary
}
