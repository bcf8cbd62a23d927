import QtQuick
import QtQuick.Controls.Fusion
import Tamsel

// A button per kind, the last seven days as bars, the weekly limit and an undo.
ToolPanel {
    id: panel
    contentWidth: 320 - 2 * padding

    readonly property color accent: WidgetEnvironment.widgetTint.valid ? WidgetEnvironment.widgetTint : AppColors.pink

    Column {
        width: panel.availableWidth
        spacing: 10

        Text {
            text: qsTr("Drinks")
            color: panel.primary
            font.pixelSize: WidgetEnvironment.Headline
            font.weight: Font.Bold
        }

        Row {
            id: kinds
            width: parent.width
            spacing: 8
            Repeater {
                model: DrinkLog.kindTitles
                Rectangle {
                    required property int index
                    required property string modelData
                    objectName: "kind" + index
                    width: (kinds.width - 3 * kinds.spacing) / 4
                    height: kindColumn.implicitHeight + 12
                    radius: 8
                    color: Qt.alpha(panel.primary, area.pressed ? 0.14 : 0.07)
                    Column {
                        id: kindColumn
                        anchors.centerIn: parent
                        spacing: 3
                        SymbolIcon {
                            anchors.horizontalCenter: parent.horizontalCenter
                            name: DrinkLog.kindSymbols[index]
                            size: 16
                            color: panel.primary
                        }
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: modelData
                            textFormat: Text.PlainText
                            color: panel.primary
                            font.pixelSize: WidgetEnvironment.Caption
                        }
                    }
                    MouseArea {
                        id: area
                        anchors.fill: parent
                        onClicked: DrinkLog.add(index)
                    }
                }
            }
        }

        Row {
            id: chart
            objectName: "chart"
            width: parent.width
            height: 84
            spacing: 8
            Repeater {
                model: DrinkLog.chart
                Column {
                    required property var modelData
                    anchors.bottom: parent.bottom
                    width: (chart.width - 6 * chart.spacing) / 7
                    spacing: 3
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: modelData.count
                        textFormat: Text.PlainText
                        color: panel.secondary
                        font.pixelSize: WidgetEnvironment.Caption
                    }
                    Rectangle {
                        objectName: "bar"
                        width: parent.width
                        height: modelData.height
                        radius: 3
                        color: Qt.alpha(panel.accent, modelData.count > 0 ? 0.8 : 0.15)
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: modelData.weekday
                        textFormat: Text.PlainText
                        color: panel.secondary
                        font.pixelSize: WidgetEnvironment.Caption
                        font.weight: Font.Medium
                    }
                }
            }
        }

        Row {
            spacing: 8
            Label {
                objectName: "limitLabel"
                anchors.verticalCenter: parent.verticalCenter
                text: DrinkLog.limitLabel
                textFormat: Text.PlainText
            }
            SpinBox {
                objectName: "limit"
                anchors.verticalCenter: parent.verticalCenter
                from: 0
                to: 50
                stepSize: 1
                value: DrinkLog.weeklyLimit
                onValueModified: DrinkLog.weeklyLimit = value
            }
        }

        Row {
            width: parent.width
            spacing: 8
            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - undo.width - parent.spacing
                text: qsTr("One drink is a beer, a glass of wine, a shot or a cocktail. Your log stays on this computer.")
                wrapMode: Text.Wrap
                color: panel.secondary
                font.pixelSize: WidgetEnvironment.Caption
            }
            Button {
                id: undo
                objectName: "undo"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Undo")
                enabled: DrinkLog.today > 0
                onClicked: DrinkLog.removeLast()
            }
        }
    }
}
