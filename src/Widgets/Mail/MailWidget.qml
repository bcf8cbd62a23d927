import QtQuick
import Tamsel

// An envelope with the unread count as a red badge; a click opens the mail program.
Item {
    id: root

    readonly property color primary: WidgetEnvironment.primary
    readonly property color secondary: WidgetEnvironment.secondary
    implicitWidth: tile.implicitWidth
    implicitHeight: tile.implicitHeight

    Component.onCompleted: MailCounter.start()

    Tile {
        id: tile
        anchors.fill: parent
        horizontalPadding: 12

        AccentTinted { id: tint; fallback: AppColors.brightBlue }

        Row {
            spacing: 10
            SymbolIcon {
                id: envelope
                anchors.verticalCenter: parent.verticalCenter
                name: "envelope.fill"
                size: 20
                color: tint.color
                Rectangle {
                    visible: MailCounter.badge !== ""
                    // Its top-trailing corner on the envelope's, shifted right and up.
                    x: parent.width - width + 10
                    y: -8
                    width: Math.max(height, count.implicitWidth + 8)
                    height: count.implicitHeight + 2
                    radius: height / 2
                    color: AppColors.red
                    Text {
                        id: count
                        anchors.centerIn: parent
                        text: MailCounter.badge
                        textFormat: Text.PlainText
                        font.pixelSize: WidgetEnvironment.Micro
                        font.weight: Font.Bold
                        color: "white"
                    }
                }
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                // A program's name may make a line longer than the usual width: it still shows whole.
                width: Math.max(110, summary.implicitWidth, detail.implicitWidth)
                spacing: 1
                Text {
                    text: qsTr("Mail")
                    font.pixelSize: WidgetEnvironment.Footnote
                    font.weight: Font.Medium
                    color: root.secondary
                }
                Text {
                    id: summary
                    text: MailCounter.summary
                    textFormat: Text.PlainText
                    font.pixelSize: WidgetEnvironment.Body
                    font.weight: Font.DemiBold
                    color: root.primary
                }
                Text {
                    id: detail
                    visible: text !== ""
                    text: MailCounter.detail
                    textFormat: Text.PlainText
                    font.pixelSize: WidgetEnvironment.Caption
                    color: root.secondary
                }
            }
        }
    }

    TapHandler { onTapped: MailCounter.openMail() }
    HelpText { text: qsTr("Unread messages in your mail program's inbox. Click to open it.") }
}
