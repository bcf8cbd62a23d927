import QtQuick
import Tamsel

// The colour of a widget's leading symbol or title: the user's accent when widgets are tinted,
// the widget's own colour otherwise. Place it among the widget's items and bind to `color`.
Item {
    property color fallback
    readonly property color color: BarRules.accentTinted(WidgetEnvironment.widgetTint, fallback)
    visible: false
}
