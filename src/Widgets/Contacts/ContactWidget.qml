import QtQuick
import Tamsel

// One favourite person: initials and buttons to call, text or mail them; without one, a
// prompt to choose someone.
Item {
    id: root
    readonly property Component popover: picker

    readonly property color primary: WidgetEnvironment.primary
    readonly property color secondary: WidgetEnvironment.secondary
    implicitWidth: tile.implicitWidth
    implicitHeight: tile.implicitHeight

    ContactTileModel { id: contact }

    Tile {
        id: tile
        anchors.fill: parent
        horizontalPadding: 12

        AccentTinted { id: tint; fallback: root.secondary }

        Row {
            spacing: 10

            Rectangle {
                visible: contact.hasContact
                anchors.verticalCenter: parent.verticalCenter
                width: 36
                height: 36
                radius: 18
                gradient: Gradient {
                    GradientStop { position: 0; color: AppColors.gray }
                    GradientStop { position: 1; color: Qt.rgba(0.35, 0.35, 0.35, 1) }
                }
                Text {
                    anchors.centerIn: parent
                    text: contact.initials
                    textFormat: Text.PlainText
                    font.pixelSize: 14
                    font.weight: Font.Bold
                    color: "white"
                }
                HelpText { text: contact.name }
            }
            RoundButton {
                visible: contact.hasPhone
                anchors.verticalCenter: parent.verticalCenter
                symbol: "phone.fill"
                fill: AppColors.green
                //: %1 is a person's name; where a name after the verb would need another case, set it apart, as in “Call: %1”.
                help: qsTr("Call %1").arg(contact.name)
                onAction: contact.call()
            }
            RoundButton {
                visible: contact.canVideoCall
                anchors.verticalCenter: parent.verticalCenter
                symbol: "video.fill"
                fill: AppColors.brightBlue
                //: %1 is a person's name; where a name after the verb would need another case, set it apart, as in “Video call: %1”.
                help: qsTr("Video call %1").arg(contact.name)
                onAction: contact.faceTime()
            }
            RoundButton {
                visible: contact.hasPhone
                anchors.verticalCenter: parent.verticalCenter
                symbol: "message.fill"
                fill: AppColors.green
                //: %1 is a person's name; where a name after the verb would need another case, set it apart, as in “Message: %1”.
                help: qsTr("Message %1").arg(contact.name)
                onAction: contact.message()
            }
            RoundButton {
                visible: contact.hasEmail
                anchors.verticalCenter: parent.verticalCenter
                symbol: "envelope.fill"
                fill: AppColors.brightIndigo
                //: %1 is a person's name; where a name after the verb would need another case, set it apart, as in “Email: %1”.
                help: qsTr("Email %1").arg(contact.name)
                onAction: contact.email()
            }

            SymbolIcon {
                visible: !contact.hasContact
                anchors.verticalCenter: parent.verticalCenter
                name: "person.crop.circle.badge.plus"
                size: 22
                color: tint.color
            }
            Column {
                visible: !contact.hasContact
                anchors.verticalCenter: parent.verticalCenter
                spacing: 1
                Text {
                    text: qsTr("Favorite Contact")
                    font.pixelSize: WidgetEnvironment.Footnote
                    font.weight: Font.Medium
                    color: root.secondary
                }
                Text {
                    text: qsTr("Choose someone")
                    font.pixelSize: WidgetEnvironment.Body
                    font.weight: Font.DemiBold
                    color: root.primary
                }
            }
        }
    }

    TapHandler {
        onTapped: {
            if (!contact.hasContact)
                PopoverHost.open(tile, picker)
        }
    }
    // A mouse area takes the right click, so the bar's own menu does not open as well.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onClicked: menu.popup()
    }
    TileMenu {
        id: menu
        items: contact.hasContact
               ? [{text: qsTr("Choose Contact…"), id: "choose"}, {text: qsTr("Remove Contact"), id: "remove"}]
               : [{text: qsTr("Choose Contact…"), id: "choose"}]
        onTriggered: (id) => {
            if (id === "choose")
                PopoverHost.open(tile, picker)
            else if (id === "remove")
                contact.remove()
        }
    }

    Component {
        id: picker
        ContactPicker { onDone: PopoverHost.close(tile); tileModel: contact }
    }
}
