import QtQuick
import QtQuick.Controls.Fusion
import Tamsel

// A masked field for one service key. What is typed goes to the secret store only, after a
// short pause in typing or at once on Return; `saved` follows each stored change.
TextField {
    id: field
    property alias account: key.account
    property string placeholder
    signal saved()

    placeholderText: placeholder
    echoMode: TextInput.Password
    inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
    text: key.text
    onTextEdited: key.text = text
    onAccepted: key.commit()
    onActiveFocusChanged: if (!activeFocus) key.commit()

    KeyFieldModel {
        id: key
        onSaved: field.saved()
    }
}
