import QtQuick
import Tamsel

// A weather symbol in its own colour (sun yellow, rain blue, ...), else the foreground colour.
SymbolIcon {
    id: icon
    readonly property color own: WeatherDrawing.symbolColor(name)
    color: own.valid ? own : WidgetEnvironment.primary
}
