import QtQuick
import QtQuick.Controls.Fusion
import Tamsel

// Up to eight coming holidays of the user's region, with where they come from.
ToolPanel {
    id: panel
    contentWidth: 320 - 2 * padding

    Column {
        width: panel.availableWidth
        spacing: 8

        Text {
            //: %1 is a country's name.
            text: qsTr("Public holidays · %1").arg(HolidayService.regionName)
            textFormat: Text.PlainText
            color: panel.primary
            font.pixelSize: WidgetEnvironment.Headline
            font.weight: Font.Bold
        }

        Repeater {
            model: HolidayService.rows
            Item {
                required property var modelData
                width: parent.width
                height: names.implicitHeight
                Column {
                    id: names
                    width: parent.width - when.implicitWidth - 8
                    spacing: 1
                    Text {
                        id: localName
                        width: parent.width
                        text: modelData.localName
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: panel.primary
                        font.pixelSize: WidgetEnvironment.Body
                        font.weight: Font.DemiBold
                    }
                    Text {
                        visible: modelData.name !== ""
                        width: parent.width
                        text: modelData.name
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: panel.secondary
                        font.pixelSize: WidgetEnvironment.Caption
                    }
                }
                Text {
                    id: when
                    anchors.right: parent.right
                    anchors.baseline: names.top
                    anchors.baselineOffset: localName.baselineOffset
                    text: modelData.when
                    textFormat: Text.PlainText
                    color: panel.secondary
                    font.pixelSize: WidgetEnvironment.Footnote
                }
            }
        }

        Rectangle {
            width: parent.width
            height: 1
            color: Qt.alpha(panel.primary, 0.12)
        }

        Text {
            width: parent.width
            text: qsTr("Holidays from Nager.Date, for the region set in your system's language and region settings.")
            wrapMode: Text.Wrap
            color: panel.secondary
            font.pixelSize: WidgetEnvironment.Caption
        }
    }
}
