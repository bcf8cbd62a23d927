import QtQuick
import QtQuick.Controls.Fusion
import Tamsel

// The body of a popover: the popover window's own colour behind it, controls in the bar's
// colour scheme, 14 points of padding on every side.
Pane {
    readonly property bool dark: WidgetEnvironment.darkScheme
    readonly property color primary: WidgetEnvironment.primary
    readonly property color secondary: WidgetEnvironment.secondary

    padding: 14
    background: Item { }
    palette.window: AppColors.popoverWindow(dark)
    palette.windowText: primary
    palette.text: primary
    palette.buttonText: primary
    palette.base: AppColors.popoverBase(dark)
    palette.button: AppColors.popoverButton(dark)
    palette.mid: AppColors.popoverMid(dark)
    palette.placeholderText: secondary
    palette.highlight: WidgetEnvironment.tint
}
