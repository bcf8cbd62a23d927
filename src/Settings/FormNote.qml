import QtQuick
import QtQuick.Controls.Fusion
import QtQuick.Layouts
import Tamsel

// A short note or status text under a control.
Label {
    textFormat: Text.PlainText
    property bool topDivider: false
    Layout.fillWidth: true
    Layout.topMargin: 2
    Layout.bottomMargin: 6
    font.pixelSize: WidgetEnvironment.Footnote
    color: FormStyle.secondaryTextColor
    wrapMode: Text.Wrap
}
