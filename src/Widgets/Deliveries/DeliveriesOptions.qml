import QtQuick
import QtQuick.Layouts
import Tamsel

// Where deliveries come from, with the key a service needs.
// Its texts keep the Widget Options page's translation context, where they were first translated.
FormSection {
    title: qsTranslate("WidgetOptionsSettings", "Deliveries")

    DeliveriesOptionsModel { id: model }

    FormPicker {
        title: qsTranslate("WidgetOptionsSettings", "Track deliveries with")
        options: model.sources
        value: DeliveriesPrefs.deliverySource === undefined ? -1 : DeliveriesPrefs.deliverySource
        onPicked: (v) => DeliveriesPrefs.deliverySource = (v < 0 ? undefined : v)
    }
    FormRow {
        visible: DeliveriesPrefs.deliverySource === DeliveriesEnums.DeliverySource.parcel
        KeyField {
            Layout.fillWidth: true
            account: "parcel"
            placeholder: qsTranslate("WidgetOptionsSettings", "Parcel API key")
            onSaved: model.parcelKeyChanged()
        }
    }
    FormRow {
        visible: DeliveriesPrefs.deliverySource === DeliveriesEnums.DeliverySource.seventeenTrack
        KeyField {
            Layout.fillWidth: true
            account: "17track"
            placeholder: qsTranslate("WidgetOptionsSettings", "17TRACK API key")
            onSaved: model.seventeenTrackKeyChanged()
        }
    }
    FormNote {
        Layout.topMargin: 6
        text: qsTranslate("WidgetOptionsSettings", "Parcel shows the deliveries from your Parcel app. 17TRACK follows the tracking numbers you add here (free for 200). Without an account, Tamsel keeps your tracking numbers and opens each carrier's tracking page.")
    }
}
