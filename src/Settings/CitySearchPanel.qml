import QtQuick
import QtQuick.Controls.Fusion
import QtQuick.Layouts
import Tamsel

// A search field and the places that match it; reports the place the user picks.
Pane {
    id: panel
    property string prompt
    signal picked(var suggestion)

    width: 300
    padding: 12

    CitySearch { id: search }

    ColumnLayout {
        width: parent.width
        spacing: 6

        TextField {
            id: field
            Layout.fillWidth: true
            placeholderText: panel.prompt
            focus: true
            onTextEdited: search.search(text)
            onAccepted: {
                if (search.results.length > 0)
                    panel.picked(search.results[0])
            }
            Component.onCompleted: forceActiveFocus()
        }

        Repeater {
            model: search.results
            AbstractButton {
                id: row
                required property var modelData
                Layout.fillWidth: true
                implicitHeight: content.implicitHeight + 6
                hoverEnabled: true
                background: Rectangle {
                    radius: 5
                    color: row.hovered ? FormStyle.hoverColor : "transparent"
                }
                contentItem: RowLayout {
                    id: content
                    SymbolIcon {
                        name: "mappin.circle.fill"
                        size: 16
                        color: AppColors.red
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 0
                        Label {
                            text: row.modelData.title
                            textFormat: Text.PlainText
                            font.pixelSize: WidgetEnvironment.Body
                            font.weight: Font.DemiBold
                        }
                        Label {
                            visible: row.modelData.subtitle !== ""
                            text: row.modelData.subtitle
                            textFormat: Text.PlainText
                            font.pixelSize: WidgetEnvironment.Caption
                            color: FormStyle.secondaryTextColor
                        }
                    }
                }
                onClicked: panel.picked(modelData)
            }
        }
    }
}
