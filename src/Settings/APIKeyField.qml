import QtQuick
import QtQuick.Controls.Fusion
import QtQuick.Layouts
import Tamsel

// One provider's key: a masked field that stores into the secret store, and a link to the
// page where the provider issues keys.
FormRow {
    id: row
    property string account
    property string placeholder
    property string link

    KeyField {
        Layout.fillWidth: true
        account: row.account
        placeholder: row.placeholder
    }
    Label {
        text: qsTr("Get Key")
        font.pixelSize: WidgetEnvironment.Footnote
        color: FormStyle.accentColor
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: Qt.openUrlExternally(row.link)
        }
    }
}
