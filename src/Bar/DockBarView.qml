import QtQuick
import Tamsel

// The root view of the bar panel: one tile per active widget kind, laid out for the placement
// (a strip that scrolls or shrinks, rows of fixed or automatic width, or a box filled by packed
// rows), on the style's background, with the handles that move and resize the panel, edit mode
// while widgets are being arranged, and the context menu. It measures itself and reports its
// scaled size through `layout`; the panel is sized and placed from that.
Item {
    id: view

    // Settings.
    property int placement: Preferences.placement
    property int barStyle: Preferences.style
    property int accent: Preferences.accent
    property bool tintBar: Preferences.tintBar
    property int barOverflow: Preferences.barOverflow
    property real userScale: Preferences.scale
    // A number, or undefined for the automatic width.
    property var verticalWidth: Preferences.verticalWidth
    // A size, or undefined for the default box.
    property var freeformSize: Preferences.freeformSize
    property list<string> activeWidgets: Preferences.activeWidgetKinds
    // Invalid unless widgets are tinted.
    property color widgetTint: BarRules.colorOrNone(Preferences.widgetTint)
    // Whether the bar controller hosts this view: it then takes the reports and the handles'
    // drags, and gives the usable screen size. Off for snapshots and previews.
    property bool hosted: true
    // The controller's usable screen size.
    property size availableSize: hosted ? DockController.availableSize : Qt.size(1424, 884)

    // Edit state.
    property bool isEditing: WidgetEditing.editMode
    property string draggedKind: WidgetEditing.dragged
    property size dragOffset: WidgetEditing.dragOffset

    // An extra tile shown before the widgets (the trip battery alert), when set.
    property Component extraTile: null

    // The bar's size on screen (already scaled) and the scale in use.
    signal layout(size size, real scale)
    // Moving the panel, dragging a side bar's width.
    signal moveStep()
    signal moveEnded()
    signal resizeStep()
    signal resizeEnded()
    // A tile's remove button was pressed (the edit state takes the kind off the bar).
    signal removeWidget(string kind)

    readonly property bool vertical: BarRules.isVertical(placement)
    readonly property bool freeform: placement === Enums.DockPlacement.freeform
    readonly property color accentColor: BarRules.accentColor(accent)
    readonly property color barFill: BarRules.barFill(barStyle, accentColor, tintBar)
    readonly property size innerSize: Qt.size(padded.implicitWidth, padded.implicitHeight)
    readonly property real barScale: BarRules.barScale(placement, userScale, innerSize, availableSize)
    readonly property size scrollLimit: BarRules.scrollLimit(placement, userScale, availableSize)
    readonly property size freeformBox: BarRules.freeformBox(freeformSize)
    readonly property size reportedSize: BarRules.reportedSize(innerSize, barScale)
    readonly property bool scrolls: barOverflow === Enums.BarOverflow.scroll

    WidgetEnvironment.dockPopoverEdge: BarRules.popoverEdge(placement)
    WidgetEnvironment.widgetTint: widgetTint
    WidgetEnvironment.tint: accentColor
    WidgetEnvironment.tileMaxWidth: vertical && typeof verticalWidth === "number" ? verticalWidth : Infinity
    WidgetEnvironment.darkScheme: BarRules.isDarkScheme(barStyle, BarRules.systemIsDark())

    property size lastReported: Qt.size(0, 0)
    function report() {
        const s = reportedSize
        if (s.width <= 0 || s.height <= 0 || (s.width === lastReported.width && s.height === lastReported.height))
            return
        lastReported = s
        layout(s, barScale)
    }
    onReportedSizeChanged: Qt.callLater(report)
    onLayout: (size, scale) => { if (hosted) DockController.layoutChanged(size, scale) }
    onMoveStep: if (hosted) DockController.dragMoved()
    onMoveEnded: if (hosted) DockController.dragEnded()
    onResizeStep: if (hosted) DockController.resizeMoved()
    onResizeEnded: if (hosted) DockController.resizeEnded()
    Component.onCompleted: Qt.callLater(report)

    KindListModel {
        id: kinds
        kinds: view.activeWidgets
    }

    Component {
        id: tileDelegate
        EditableTile {
            id: tile
            objectName: "tile:" + kind
            isEditing: view.isEditing
            dragged: view.draggedKind === kind
            dragOffset: view.dragOffset
            onDragChanged: (k, location, start) => WidgetEditing.dragChanged(k, location, start)
            onDragEnded: WidgetEditing.dragEnded()
            onRemoveRequested: k => { view.removeWidget(k); WidgetEditing.removeFromBar(k) }
            onFrameChanged: (k, frame) => WidgetEditing.reportFrame(k, frame)

            // Kinds whose widget is not built yet show their symbol and title.
            Loader {
                readonly property bool hasView: ("" + WidgetDispatch.view(tile.kind).source) !== ""
                sourceComponent: hasView ? widgetView : placeholder
                Component { id: widgetView; WidgetView { kind: tile.kind } }
                Component { id: placeholder; PlaceholderWidget { kind: tile.kind } }
            }
        }
    }

    // Horizontal placements: the grip (free only), then the strip of tiles.
    Component {
        id: rowArrangement
        Row {
            spacing: 8
            MoveGrip {
                anchors.verticalCenter: parent.verticalCenter
                visible: view.placement === Enums.DockPlacement.free
                onMoved: view.moveStep()
                onEnded: view.moveEnded()
            }
            ScrollingStrip {
                objectName: "strip"
                anchors.verticalCenter: parent.verticalCenter
                limit: view.scrollLimit.width
                isOn: view.scrolls
                fadeColor: view.barFill
                Row {
                    spacing: 8
                    // Tiles slide into their new places as a drag reorders the bar.
                    move: Transition {
                        NumberAnimation {
                            properties: "x,y"
                            duration: WidgetEditing.springDuration
                            easing.type: Easing.BezierSpline; easing.bezierCurve: WidgetEditing.springCurve
                        }
                    }
                    HintTile { visible: view.activeWidgets.length === 0 }
                    Loader { active: view.extraTile !== null; visible: active; sourceComponent: view.extraTile }
                    Repeater { model: kinds; delegate: tileDelegate }
                }
            }
        }
    }

    // Side placements: rows of fixed or automatic width in a vertical strip.
    Component {
        id: sideArrangement
        ScrollingStrip {
            objectName: "strip"
            vertical: true
            limit: view.scrollLimit.height
            isOn: view.scrolls
            fadeColor: view.barFill
            PackedRows {
                objectName: "rows"
                spacing: 8
                fixedWidth: typeof view.verticalWidth === "number" ? view.verticalWidth : NaN
                HintTile { visible: view.activeWidgets.length === 0 }
                Loader { active: view.extraTile !== null; visible: active; sourceComponent: view.extraTile }
                Repeater { model: kinds; delegate: tileDelegate }
            }
        }
    }

    // Free-form: the packed block scaled to fit the box, centred in it.
    Component {
        id: boxArrangement
        Item {
            implicitWidth: view.freeformBox.width
            implicitHeight: view.freeformBox.height
            PackedRows {
                id: packed
                objectName: "rows"
                anchors.centerIn: parent
                spacing: 8
                fitBox: view.freeformBox
                scale: BarRules.freeformFactor(view.freeformBox, Qt.size(implicitWidth, implicitHeight))
                HintTile { visible: view.activeWidgets.length === 0 }
                Loader { active: view.extraTile !== null; visible: active; sourceComponent: view.extraTile }
                Repeater { model: kinds; delegate: tileDelegate }
            }
        }
    }

    Item {
        id: padded
        implicitWidth: bar.implicitWidth + 28
        implicitHeight: bar.implicitHeight + 28
        width: implicitWidth
        height: implicitHeight
        transform: Scale { xScale: view.barScale; yScale: view.barScale }

        Item {
            id: bar
            objectName: "bar"
            x: 14
            y: 14
            implicitWidth: arrangement.implicitWidth + 16
            implicitHeight: arrangement.implicitHeight + 16
            width: implicitWidth
            height: implicitHeight

            BarBackground {
                anchors.fill: parent
                style: view.barStyle
                tint: view.tintBar ? view.accentColor : "transparent"
            }
            MoveGesture {
                anchors.fill: parent
                enabled: BarRules.isFreelyMovable(view.placement)
                onMoved: view.moveStep()
                onEnded: view.moveEnded()
            }

            Loader {
                id: arrangement
                objectName: "arrangement"
                x: 8
                y: 8
                sourceComponent: view.vertical ? sideArrangement : view.freeform ? boxArrangement : rowArrangement
            }

            WidthHandle {
                visible: view.vertical
                height: parent.height
                anchors.right: view.placement === Enums.DockPlacement.left ? parent.right : undefined
                anchors.left: view.placement === Enums.DockPlacement.right ? parent.left : undefined
                onMoved: view.resizeStep()
                onEnded: view.resizeEnded()
            }
            FreeformHandles {
                anchors.fill: parent
                visible: view.freeform
                onMoved: view.moveStep()
                onEnded: view.moveEnded()
            }

            TapHandler {
                acceptedButtons: Qt.RightButton
                onTapped: BarContextMenu.popup(parent)
            }
        }
    }
}
