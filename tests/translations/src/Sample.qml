import QtQuick

// Texts for the catalogue check's own test: each entry of tamsel_xx.ts breaks one rule.
Column {
    Text { text: qsTr("Not translated yet") }
    Text { text: qsTr("Copied %1") }
    Text { text: qsTr("<b>Bold</b> and plain") }
    Text { text: qsTr("%n files", "", 3) }
    Text { text: qsTr("Fine %1") }
}
