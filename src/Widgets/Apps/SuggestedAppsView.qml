import QtQuick
import QtQuick.Controls.Fusion
import QtQuick.Layouts
import Tamsel

// The most-used applications not pinned yet, each with a button that pins it. A fresh ranking
// starts whenever the list comes on screen; the previous one shows until it is in.
ColumnLayout {
    id: view

    property int limit: 8
    property color textColor: WidgetEnvironment.primary
    readonly property color secondaryColor: Qt.alpha(textColor, 0.55)

    spacing: 6

    SuggestedAppsModel { id: suggested; limit: view.limit }

    Component.onCompleted: if (visible) suggested.refresh()
    onVisibleChanged: if (visible) suggested.refresh()

    Text {
        visible: suggested.rows.length === 0
        Layout.fillWidth: true
        text: qsTr("No suggestions yet — Tamsel learns as you use your computer.")
        color: view.secondaryColor
        font.pixelSize: WidgetEnvironment.Footnote
        wrapMode: Text.Wrap
    }

    Repeater {
        model: suggested.rows
        RowLayout {
            id: row
            required property var modelData
            Layout.fillWidth: true
            spacing: 8

            Image {
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                sourceSize: Qt.size(48, 48)
                source: "image://appicon/" + row.modelData.icon
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                Text {
                    Layout.fillWidth: true
                    text: row.modelData.name
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: view.textColor
                    font.pixelSize: WidgetEnvironment.Body
                    font.weight: Font.DemiBold
                }
                Text {
                    Layout.fillWidth: true
                    text: row.modelData.detail
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: view.secondaryColor
                    font.pixelSize: WidgetEnvironment.Caption
                }
            }
            Button {
                text: qsTr("Add")
                font.pixelSize: WidgetEnvironment.Footnote
                implicitHeight: 22
                onClicked: suggested.add(row.modelData.path)
            }
        }
    }
}
