import QtQuick
import Tamsel

// Shown on an empty bar, so the context menu's way to widgets is not a secret.
Tile {
    id: hint
    horizontalPadding: 12
    Text {
        text: qsTr("Right-click → Settings to add widgets")
        font.pixelSize: WidgetEnvironment.Body
        color: hint.WidgetEnvironment.secondary
    }
}
