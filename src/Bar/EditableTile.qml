import QtQuick
import QtQuick.Shapes
import Tamsel

// One tile of the bar with its edit-mode behaviour. Outside edit mode the content is untouched.
// In edit mode the content takes no input; a dashed outline covers the tile and makes all of it
// the drag handle; a remove button sits at the top-left corner; the dragged tile is lifted and
// follows the pointer.
Item {
    id: editable

    required property string kind
    property bool isEditing: false
    // The dragged tile is this one.
    property bool dragged: false
    property size dragOffset: Qt.size(0, 0)

    default property alias content: holder.data
    readonly property Item contentItem: holder.children.length > 0 ? holder.children[0] : null

    // Pointer and start location in global coordinates.
    signal dragChanged(string kind, point location, point start)
    signal dragEnded()
    signal removeRequested(string kind)
    // The tile's frame in global coordinates, reported while editing.
    signal frameChanged(string kind, rect frame)

    implicitWidth: contentItem ? contentItem.implicitWidth : 0
    implicitHeight: contentItem ? contentItem.implicitHeight : 0
    z: dragged ? 1 : 0

    readonly property color tint: WidgetEnvironment.tint

    // Follows the pointer while dragged; on release it springs back into the slot.
    transform: Translate { id: shift }
    function follow() {
        drop.stop()
        shift.x = dragOffset.width
        shift.y = dragOffset.height
    }
    onDragOffsetChanged: if (dragged) follow()
    onDraggedChanged: dragged ? follow() : drop.restart()
    ParallelAnimation {
        id: drop
        NumberAnimation {
            target: shift; property: "x"; to: 0
            duration: WidgetEditing.springDuration
            easing.type: Easing.BezierSpline; easing.bezierCurve: WidgetEditing.springCurve
        }
        NumberAnimation {
            target: shift; property: "y"; to: 0
            duration: WidgetEditing.springDuration
            easing.type: Easing.BezierSpline; easing.bezierCurve: WidgetEditing.springCurve
        }
    }
    scale: dragged ? 1.04 : 1
    opacity: dragged ? 0.75 : 1
    Behavior on scale { SpringAnimation { spring: 25; damping: 1; epsilon: 0.001 } }

    // The lift shadow, only while dragged.
    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 4
        anchors.bottomMargin: -4
        radius: 15
        color: Qt.rgba(0, 0, 0, 0.35)
        visible: editable.dragged
        antialiasing: true
    }

    Item {
        id: holder
        anchors.fill: parent
        enabled: !editable.isEditing
    }
    // Tiles fill the size the layout gives them.
    Binding { target: editable.contentItem; property: "width"; value: editable.width; when: editable.contentItem !== null }
    Binding { target: editable.contentItem; property: "height"; value: editable.height; when: editable.contentItem !== null }

    Loader {
        anchors.fill: parent
        active: editable.isEditing
        sourceComponent: Item {
            Shape {
                id: outline
                anchors.fill: parent
                antialiasing: true
                readonly property real line: editable.dragged ? 2 : 1.2
                // The stroke lies inside the tile's border.
                readonly property real i: line / 2
                readonly property real w: width - line / 2
                readonly property real h: height - line / 2
                readonly property real r: 15 - line / 2
                ShapePath {
                    fillColor: "transparent"
                    strokeWidth: outline.line
                    strokeColor: Qt.alpha(editable.tint, editable.dragged ? 1 : 0.55)
                    strokeStyle: editable.dragged ? ShapePath.SolidLine : ShapePath.DashLine
                    dashPattern: [5 / outline.line, 3 / outline.line]
                    startX: outline.i + outline.r; startY: outline.i
                    PathLine { x: outline.w - outline.r; y: outline.i }
                    PathArc { x: outline.w; y: outline.i + outline.r; radiusX: outline.r; radiusY: outline.r }
                    PathLine { x: outline.w; y: outline.h - outline.r }
                    PathArc { x: outline.w - outline.r; y: outline.h; radiusX: outline.r; radiusY: outline.r }
                    PathLine { x: outline.i + outline.r; y: outline.h }
                    PathArc { x: outline.i; y: outline.h - outline.r; radiusX: outline.r; radiusY: outline.r }
                    PathLine { x: outline.i; y: outline.i + outline.r }
                    PathArc { x: outline.i + outline.r; y: outline.i; radiusX: outline.r; radiusY: outline.r }
                }
            }

            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton
                preventStealing: true
                property point start
                property bool dragging: false
                onPressed: mouse => { start = mapToGlobal(mouse.x, mouse.y); dragging = false }
                onPositionChanged: mouse => {
                    const here = mapToGlobal(mouse.x, mouse.y)
                    if (!dragging && Math.hypot(here.x - start.x, here.y - start.y) < 3)
                        return
                    dragging = true
                    editable.dragChanged(editable.kind, here, start)
                }
                onReleased: if (dragging) { dragging = false; editable.dragEnded() }
                onCanceled: if (dragging) { dragging = false; editable.dragEnded() }
                HelpText { text: qsTr("Drag to move it") }
            }

            // Remove button at the top-left corner.
            Item {
                x: -5; y: -5
                width: 16; height: 16
                visible: !editable.dragged && !BarRules.isExtraPage(editable.kind)
                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    color: Qt.rgba(0.35, 0.35, 0.35, 1)
                    border.width: 0.5
                    border.color: Qt.rgba(0, 0, 0, 0.3)
                    antialiasing: true
                }
                SymbolIcon {
                    anchors.centerIn: parent
                    name: "xmark"
                    size: 12
                    color: "white"
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: editable.removeRequested(editable.kind)
                    HelpText { text: qsTr("Remove from the bar") }
                }
            }
        }
    }

    // Frames are only needed while widgets are being arranged.
    function reportFrame() {
        if (!isEditing || !Window.window || !parent)
            return
        // The slot, mapped through the parent: the tile's own lift and displacement are not
        // part of it, the bar's scale is.
        const topLeft = parent.mapToGlobal(x, y)
        const bottomRight = parent.mapToGlobal(x + width, y + height)
        frameChanged(kind, Qt.rect(topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y))
    }
    onXChanged: reportFrame()
    onYChanged: reportFrame()
    onWidthChanged: reportFrame()
    onHeightChanged: reportFrame()
    onIsEditingChanged: reportFrame()
    Connections {
        target: editable.isEditing ? DockScroll : null
        function onOffsetChanged() { editable.reportFrame() }
    }
    Connections {
        target: editable.isEditing ? editable.Window.window : null
        function onXChanged() { editable.reportFrame() }
        function onYChanged() { editable.reportFrame() }
    }
}
