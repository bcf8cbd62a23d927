import QtQuick

// Texts for the catalogue check's own test: each entry of tamsel_xx.ts breaks one rule, and two
// source texts break the rules for sources (the first "Copied %1" says nothing of what %1 holds).
Column {
    Text { text: qsTr("Not translated yet") }
    Text { text: qsTr("Copied %1") }
    Text { text: qsTr("<b>Bold</b> and plain") }
    Text { text: qsTr("%n files", "", 3) }
    //: %1 is a file name.
    Text { text: qsTr("Fine %1") }
    Text { text: qsTr("%1 – %2") }
    Text { text: qsTr("Saved in your Keychain") }
}
