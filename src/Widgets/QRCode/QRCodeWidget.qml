import QtQuick
import Tamsel

// A fixed label; a click opens the panel that turns the copied text into a QR code.
CaptionTile {
    popover: panel
    symbol: "qrcode"
    symbolSize: 26
    caption: qsTr("QR Code")
    title: qsTr("From clipboard")
    help: qsTr("Turn the copied link or text into a QR code to scan with your phone")

    Component {
        id: panel
        Loader { source: "QRCodePanel.qml" }
    }
}
