import QtQuick
import QtQuick.Controls.Fusion
import Tamsel

// Every usage card, a Refresh button, where the figures come from, and the way to the keys.
PopoverPane {
    id: panel
    contentWidth: 340 - 2 * padding

    Column {
        width: panel.availableWidth
        spacing: 12

        Item {
            width: parent.width
            height: Math.max(heading.implicitHeight, refresh.implicitHeight)
            Text {
                id: heading
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("AI Usage")
                color: panel.primary
                font.pixelSize: WidgetEnvironment.Headline
                font.weight: Font.Bold
            }
            SymbolIcon {
                id: refresh
                objectName: "refresh"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                name: "arrow.clockwise"
                size: 15
                color: refreshArea.pressed ? panel.secondary : panel.primary
                TapHandler { id: refreshArea; onTapped: AIUsageService.refresh() }
                HelpText { text: qsTr("Refresh") }
            }
        }

        Text {
            visible: AIUsageService.cards.length === 0
            width: parent.width
            text: qsTr("Use Claude Code or Codex on this computer, or add an API key in Settings → AI Usage.")
            wrapMode: Text.Wrap
            color: panel.secondary
            font.pixelSize: WidgetEnvironment.Body
        }

        Repeater {
            model: AIUsageService.cards
            AIUsageRow {
                required property var modelData
                card: modelData
                compact: false
                width: parent.width
            }
        }

        Rectangle {
            width: parent.width
            height: 1
            color: Qt.alpha(panel.primary, 0.12)
        }

        Text {
            width: parent.width
            text: qsTr("Claude Code and Codex figures come from their logs on this computer. Claude Code doesn't record its plan limit, so it shows the tokens in your current 5-hour session. API spending comes from each provider with your own key.")
            wrapMode: Text.Wrap
            color: panel.secondary
            font.pixelSize: WidgetEnvironment.Caption
        }

        Button {
            objectName: "settingsButton"
            text: qsTr("AI Usage Settings…")
            onClicked: AIUsageService.openSettings()
        }
    }
}
