import QtQuick
import Tamsel

// Opens the translation panel on the copied text.
CaptionTile {
    popover: panel
    symbol: "translate"
    symbolSize: 20
    accent: AppColors.blue
    caption: qsTr("Translate")
    title: qsTr("Copied text")
    help: qsTr("Translate the copied text on this computer, offline")

    Component {
        id: panel
        Loader { source: "TranslatePanel.qml" }
    }
}
