import QtQuick
import Tamsel

// Said where running applications would show but the desktop keeps its windows to itself.
Text {
    objectName: "windowListNote"
    text: qsTr("This desktop doesn't share its list of windows.")
    textFormat: Text.PlainText
    color: WidgetEnvironment.secondary
    font.pixelSize: WidgetEnvironment.Caption
    wrapMode: Text.Wrap
}
