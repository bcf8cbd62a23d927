import QtQuick
import Tamsel

// A help text shown after the pointer rests on the parent item for a moment.
HoverHandler {
    id: help

    property string text

    onHoveredChanged: hovered ? delay.restart() : (delay.stop(), HelpTips.hide())
    property Timer delay: Timer {
        interval: 700
        onTriggered: {
            const item = help.parent
            HelpTips.show(item.mapToGlobal(item.width / 2, item.height), help.text, item)
        }
    }
}
