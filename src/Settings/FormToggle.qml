import QtQuick
import QtQuick.Controls.Fusion
import Tamsel

// A switch row with a title and an optional explanation. Bind `checked` to the setting and
// store the new value in onToggled.
FormRow {
    id: row
    property bool checked
    signal toggled(bool on)

    Switch {
        checked: row.checked
        onToggled: row.toggled(checked)
    }
}
