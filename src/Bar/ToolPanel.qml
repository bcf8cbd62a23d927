import QtQuick
import Tamsel

// The body of a tool's popover (to-dos, projects, converter, colours, notes, searches, …),
// with a third text colour for what matters least.
PopoverPane {
    readonly property color tertiary: Qt.alpha(primary, 0.3)
}
