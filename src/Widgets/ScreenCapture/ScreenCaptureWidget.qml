import QtQuick
import Tamsel

// Three ways to capture the screen into the screenshot folder.
Tile {
    horizontalPadding: 10

    Row {
        spacing: 8
        CaptureButton {
            anchors.verticalCenter: parent.verticalCenter
            symbol: "rectangle.dashed"
            title: qsTr("Area")
            help: qsTr("Capture part of the screen")
            onAction: ScreenCapture.run(ScreenCapture.Mode.area)
        }
        CaptureButton {
            anchors.verticalCenter: parent.verticalCenter
            symbol: "macwindow"
            title: qsTr("Window")
            help: qsTr("Capture a window")
            onAction: ScreenCapture.run(ScreenCapture.Mode.window)
        }
        CaptureButton {
            anchors.verticalCenter: parent.verticalCenter
            symbol: "display"
            title: qsTr("Screen")
            help: qsTr("Capture the entire screen")
            onAction: ScreenCapture.run(ScreenCapture.Mode.screen)
        }
    }
}
