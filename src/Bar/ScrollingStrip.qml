import QtQuick
import Tamsel

// Holds one content item (a row or column of tiles). While scrolling is on and the content is
// longer than `limit`, the strip is exactly `limit` long, clips, follows the shared scroll
// position and fades an end while content is hidden beyond it.
Item {
    id: strip

    property bool vertical: false
    property real limit: 0
    property bool isOn: false
    // Colour the ends fade into: the bar's own fill.
    property color fadeColor: "black"
    default property alias content: mover.data

    readonly property Item contentItem: mover.children.length > 0 ? mover.children[0] : null
    readonly property real natural: contentItem ? (vertical ? contentItem.implicitHeight : contentItem.implicitWidth) : 0
    readonly property real cross: contentItem ? (vertical ? contentItem.implicitWidth : contentItem.implicitHeight) : 0
    readonly property real overflow: BarRules.stripOverflow(natural, limit, isOn)
    readonly property real shown: BarRules.stripOffset(DockScroll.offset, overflow)
    readonly property real length: overflow > 0 ? limit : natural

    implicitWidth: vertical ? cross : length
    implicitHeight: vertical ? length : cross
    clip: overflow > 0

    onOverflowChanged: DockScroll.setMaxOffset(overflow)
    Component.onCompleted: DockScroll.setMaxOffset(overflow)

    Item {
        id: mover
        x: strip.vertical ? 0 : -strip.shown
        y: strip.vertical ? -strip.shown : 0
        width: strip.vertical ? strip.cross : strip.natural
        height: strip.vertical ? strip.natural : strip.cross
    }

    // The fading ends, each 6 % of the strip, shown only with hidden content beyond them.
    Rectangle {
        visible: BarRules.fadesLeading(strip.shown, strip.overflow)
        width: strip.vertical ? strip.width : strip.width * 0.06
        height: strip.vertical ? strip.height * 0.06 : strip.height
        gradient: Gradient {
            orientation: strip.vertical ? Gradient.Vertical : Gradient.Horizontal
            GradientStop { position: 0; color: strip.fadeColor }
            GradientStop { position: 1; color: Qt.alpha(strip.fadeColor, 0) }
        }
    }
    Rectangle {
        visible: BarRules.fadesTrailing(strip.shown, strip.overflow)
        x: strip.vertical ? 0 : strip.width * 0.94
        y: strip.vertical ? strip.height * 0.94 : 0
        width: strip.vertical ? strip.width : strip.width * 0.06
        height: strip.vertical ? strip.height * 0.06 : strip.height
        gradient: Gradient {
            orientation: strip.vertical ? Gradient.Vertical : Gradient.Horizontal
            GradientStop { position: 0; color: Qt.alpha(strip.fadeColor, 0) }
            GradientStop { position: 1; color: strip.fadeColor }
        }
    }
}
