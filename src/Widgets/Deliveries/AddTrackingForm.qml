import QtQuick
import QtQuick.Controls.Fusion
import Tamsel

// A tracking number for the stored list, with what it is and, for manual numbers, its carrier.
ParcelForm {
    id: form
    adder: tracking
    addText: qsTr("Add")
    onTitleEdited: (text) => tracking.title = text

    AddTrackingFormModel { id: tracking }

    ComboBox {
        visible: tracking.showsPicker
        width: parent.width
        model: tracking.carrierOptions
        textRole: "name"
        valueRole: "value"
        currentIndex: Math.max(0, indexOfValue(tracking.carrier))
        onActivated: tracking.carrier = currentValue
    }
    Text {
        visible: !tracking.showsPicker
        text: qsTr("17TRACK recognizes the carrier from the number.")
        font.pixelSize: WidgetEnvironment.Caption
        color: form.secondary
    }
}
