import QtQuick
import QtQuick.Controls.Fusion
import Tamsel

// The chosen service's key: typed here, kept in the keyring, handed to the service.
Column {
    id: setup

    property alias source: keys.source
    readonly property color primary: WidgetEnvironment.primary
    readonly property color secondary: WidgetEnvironment.secondary

    spacing: 8

    KeySetupModel { id: keys }

    Text {
        text: keys.heading
        textFormat: Text.PlainText
        font.pixelSize: WidgetEnvironment.Headline
        font.weight: Font.DemiBold
        color: setup.primary
    }
    TextField {
        objectName: "keyField"
        width: setup.width
        placeholderText: keys.placeholder
        echoMode: TextInput.Password
        inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
        onTextEdited: keys.key = text
        onAccepted: keys.save()
    }
    Row {
        spacing: 8
        Button {
            text: qsTr("Connect")
            enabled: keys.canConnect
            highlighted: true
            onClicked: keys.save()
        }
        DeliveriesLink {
            anchors.verticalCenter: parent.verticalCenter
            text: keys.linkTitle
            onClicked: keys.openLink()
        }
    }
    Text {
        width: setup.width
        text: keys.note
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: WidgetEnvironment.Caption
        color: setup.secondary
    }
}
