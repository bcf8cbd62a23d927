import QtQuick
import QtQuick.Controls
import Tamsel

// Edits the favourite emoji in place: every keystroke is stored and the tile follows.
Column {
    id: panel

    required property EmojiModel favorites
    readonly property color primary: WidgetEnvironment.primary
    readonly property color secondary: WidgetEnvironment.secondary

    width: 300 + 2 * padding
    padding: 14
    spacing: 10

    Component.onCompleted: field.forceActiveFocus()

    Text {
        text: qsTr("Favorite Emoji")
        font.pixelSize: WidgetEnvironment.Headline
        font.weight: Font.DemiBold
        color: panel.primary
    }
    TextField {
        id: field
        width: 300
        placeholderText: qsTr("Type or paste emoji")
        font.pixelSize: 18
        text: EmojiPrefs.favoriteEmoji
        onTextEdited: EmojiPrefs.favoriteEmoji = text
    }
    Text {
        width: 300
        text: qsTr("The first 9 appear in the widget. Click one there to copy it.")
        wrapMode: Text.Wrap
        font.pixelSize: WidgetEnvironment.Footnote
        color: panel.secondary
    }
    Button {
        text: qsTr("Character Map…")
        enabled: panel.favorites.paletteAvailable
        onClicked: panel.favorites.openPalette()
    }
}
