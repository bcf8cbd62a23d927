import QtQuick
import QtQuick.Controls
import Tamsel

// Searches the address book for the favourite contact.
Column {
    id: panel

    required property ContactTileModel tileModel
    signal done()

    readonly property color primary: WidgetEnvironment.primary
    readonly property color secondary: WidgetEnvironment.secondary
    // Re-read whenever the directory fills.
    readonly property var suggestions: ContactDirectory.count >= 0 ? ContactDirectory.suggestionMaps(field.text, false) : []

    width: 320 + 2 * padding
    padding: 14
    spacing: 8

    Component.onCompleted: {
        ContactDirectory.load()
        field.forceActiveFocus()
    }

    Text {
        text: qsTr("Favorite Contact")
        font.pixelSize: WidgetEnvironment.Headline
        font.weight: Font.DemiBold
        color: panel.primary
    }
    Text {
        visible: ContactDirectory.denied
        width: 320
        text: qsTr("Tamsel can't read your contacts. Add them to your desktop's address book (Contacts), or put vCard files in ~/.local/share/contacts.")
        wrapMode: Text.Wrap
        font.pixelSize: WidgetEnvironment.Footnote
        color: panel.secondary
    }
    TextField {
        id: field
        width: 320
        placeholderText: qsTr("Name, phone or email")
    }
    Repeater {
        // Rows by position: two entries may share name and value.
        model: panel.suggestions
        Item {
            id: row
            required property var modelData
            width: 320
            height: 22
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                Text {
                    text: row.modelData.name
                    textFormat: Text.PlainText
                    font.pixelSize: WidgetEnvironment.Body
                    font.weight: Font.DemiBold
                    color: panel.primary
                }
                Text {
                    text: row.modelData.value
                    textFormat: Text.PlainText
                    font.pixelSize: WidgetEnvironment.Footnote
                    color: panel.secondary
                }
            }
            TapHandler {
                onTapped: {
                    panel.tileModel.choose(row.modelData)
                    panel.done()
                }
            }
        }
    }
}
