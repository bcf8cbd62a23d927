import QtQuick
import Tamsel

// The bar view as the panel shows it: sized against the controller's limits, with its size
// reports and its move and width drags handed to the controller. (The view reads the settings
// and the edit state itself.)
DockBarView {
    availableSize: DockController.availableSize

    onLayout: (size, scale) => DockController.layoutChanged(size, scale)
    onMoveStep: DockController.dragMoved()
    onMoveEnded: DockController.dragEnded()
    onResizeStep: DockController.resizeMoved()
    onResizeEnded: DockController.resizeEnded()

    // The trip battery alert, while there is one, before the widgets.
    extraTile: TripBatteryAlerts.alert !== undefined ? tripTile : null
    Component {
        id: tripTile
        TripAlertTile { alert: TripBatteryAlerts.alert }
    }
}
