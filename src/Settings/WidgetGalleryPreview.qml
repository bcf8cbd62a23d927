import QtQuick
import Tamsel

// The live preview of one kind in the gallery: the same tile the bar shows, taking no input.
Item {
    id: preview
    property string kind

    width: widget.item ? widget.item.implicitWidth : 0
    height: widget.item ? widget.item.implicitHeight : 0

    WidgetView {
        id: widget
        kind: preview.kind
        enabled: false
    }
}
