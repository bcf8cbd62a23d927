import QtQuick
import QtQuick.Controls.Fusion
import QtQuick.Layouts
import Tamsel

// A delivery for the user's Parcel account, with its carrier picked from Parcel's list.
ParcelForm {
    id: form
    adder: parcel
    addText: qsTr("Add to Parcel")
    messageInset: 130
    note: qsTr("Parcel allows 20 additions a day. The delivery appears in Parcel on all your devices.")
    onTitleEdited: (text) => parcel.description = text

    AddToParcelFormModel { id: parcel }
    Component.onCompleted: parcel.load()

    RowLayout {
        visible: parcel.carrier !== ""
        width: parent.width
        Text {
            text: parcel.carrierLabel
            textFormat: Text.PlainText
            font.pixelSize: WidgetEnvironment.Body
            font.weight: Font.DemiBold
            color: form.primary
        }
        Item { Layout.fillWidth: true }
        DeliveriesLink {
            text: qsTr("Change")
            onClicked: parcel.change()
        }
    }
    TextField {
        visible: parcel.showsPostcode
        width: parent.width
        placeholderText: qsTr("ZIP or postal code (this carrier needs it)")
        onTextEdited: parcel.postcode = text
    }
    TextField {
        visible: parcel.carrier === ""
        width: parent.width
        placeholderText: qsTr("Carrier, e.g. BRT, GLS, Poste, Amazon")
        text: parcel.carrierQuery
        onTextEdited: parcel.carrierQuery = text
    }
    Repeater {
        model: parcel.matches
        Text {
            required property var modelData
            text: modelData.name
            textFormat: Text.PlainText
            font.pixelSize: WidgetEnvironment.Body
            color: form.primary
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: parcel.choose(parent.modelData.code)
            }
        }
    }
}
