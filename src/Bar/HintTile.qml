import QtQuick
import Tamsel

// Shown on an empty bar, so the context menu's way to widgets is not a secret.
Tile {
    id: hint
    horizontalPadding: 12
    Text {
        text: qsTr("Right-click → Settings to add widgets")
        font.pixelSize: 12
        color: Qt.rgba(hint.WidgetEnvironment.primary.r, hint.WidgetEnvironment.primary.g,
                       hint.WidgetEnvironment.primary.b, 0.55)
    }
}
