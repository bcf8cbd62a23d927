import QtQuick

// Texts for the catalogue check's own test: each entry of tamsel_xx.ts breaks one rule, and five
// source texts break the rules for sources ("Copied %1" says nothing of what %1 holds; four speak
// of the other platform, the calendar's permission among them; the calendar app's button passes).
Column {
    Text { text: qsTr("Not translated yet") }
    Text { text: qsTr("Copied %1") }
    Text { text: qsTr("<b>Bold</b> and plain") }
    Text { text: qsTr("%n files", "", 3) }
    //: %1 is a file name.
    Text { text: qsTr("Fine %1") }
    Text { text: qsTr("%1 – %2") }
    Text { text: qsTr("Saved in your Keychain") }
    Text { text: qsTr("Calendar access off") }
    Text { text: qsTr("Click to connect") }
    Text { text: qsTr("Click to open Calendar") }
    Text { text: qsTr("Open Calendar App") }
}
