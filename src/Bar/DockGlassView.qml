import QtQuick

// The frosted backing behind the bar in the glass style. Desktops give no blur of what lies
// behind a window, so the frost is a dark translucent layer; the bar's own fill sits on it.
Rectangle {
    color: Qt.rgba(0.11, 0.11, 0.12, 0.62)
    antialiasing: true
}
