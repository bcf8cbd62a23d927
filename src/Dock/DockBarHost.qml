import QtQuick
import Tamsel

// The bar view as the panel shows it: fed from the settings, the bar controller and the edit
// state, with its reports and gestures handed back to them.
DockBarView {
    placement: Preferences.placement
    barStyle: Preferences.style
    accent: Preferences.accent
    tintBar: Preferences.tintBar
    barOverflow: Preferences.barOverflow
    userScale: Preferences.scale
    verticalWidth: Preferences.verticalWidth
    freeformSize: Preferences.freeformSize
    activeWidgets: Preferences.activeWidgetKinds
    availableSize: DockController.availableSize

    isEditing: WidgetEditing.editMode
    draggedKind: WidgetEditing.dragged
    dragOffset: Qt.point(WidgetEditing.dragOffset.width, WidgetEditing.dragOffset.height)

    // The tint only while widgets are tinted; otherwise the view keeps its invalid colour.
    Binding on widgetTint {
        when: Preferences.widgetTint !== undefined
        value: Preferences.widgetTint
        restoreMode: Binding.RestoreBindingOrValue
    }

    onLayout: (size, scale) => DockController.layoutChanged(size, scale)
    onMoveStep: DockController.dragMoved()
    onMoveEnded: DockController.dragEnded()
    onResizeStep: DockController.resizeMoved()
    onResizeEnded: DockController.resizeEnded()
    onTileDragChanged: (kind, location, start) => WidgetEditing.dragChanged(kind, location, start)
    onTileDragEnded: WidgetEditing.dragEnded()
    onRemoveWidget: kind => WidgetEditing.removeFromBar(kind)
    onTileFrameChanged: (kind, frame) => WidgetEditing.reportFrame(kind, frame)
}
