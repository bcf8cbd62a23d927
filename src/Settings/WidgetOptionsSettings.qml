import QtQuick
import QtQuick.Controls.Fusion
import QtQuick.Layouts
import Tamsel

// The bar's widgets as a list in bar order, the options several widgets share, and the sections
// the widget families add.
FormPage {
    id: page

    WidgetOptionsModel { id: model }

    FormSection {
        title: qsTr("On your bar — drag to reorder")

        FormNote {
            visible: model.rows.length === 0
            Layout.topMargin: 10
            Layout.bottomMargin: 10
            font.pixelSize: WidgetEnvironment.Headline
            text: qsTr("No widgets yet — add some on the Widgets page.")
        }

        ListView {
            id: list
            property bool topDivider: false
            visible: model.rows.length > 0
            Layout.fillWidth: true
            Layout.topMargin: 6
            Layout.bottomMargin: 6
            Layout.preferredHeight: model.listHeight - 12
            clip: true
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            model: model.rows

            delegate: Item {
                id: row
                required property var modelData
                required property int index
                width: list.width
                height: 30

                Rectangle {
                    id: face
                    width: row.width
                    height: row.height
                    radius: 6
                    color: handle.drag.active ? FormStyle.hoverColor : "transparent"
                    Drag.active: handle.drag.active
                    Drag.hotSpot.y: height / 2

                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: 4
                        anchors.rightMargin: 4
                        spacing: 8
                        SymbolIcon {
                            name: "line.3.horizontal"
                            size: 14
                            color: FormStyle.tertiaryTextColor
                            MouseArea {
                                id: handle
                                anchors.fill: parent
                                anchors.margins: -6
                                cursorShape: Qt.OpenHandCursor
                                drag.target: face
                                drag.axis: Drag.YAxis
                                onReleased: {
                                    const to = Math.max(0, Math.min(model.rows.length,
                                        Math.round((row.y + face.y) / row.height + (face.y > 0 ? 0.5 : 0))))
                                    face.y = 0
                                    model.moveRow(row.index, to)
                                }
                            }
                        }
                        SymbolIcon {
                            name: row.modelData.symbol
                            size: 15
                            color: FormStyle.accentColor
                        }
                        Label {
                            Layout.fillWidth: true
                            text: row.modelData.title
                            textFormat: Text.PlainText
                            font.pixelSize: WidgetEnvironment.Headline
                            color: FormStyle.textColor
                            elide: Text.ElideRight
                        }
                        Label {
                            visible: row.modelData.caption !== ""
                            text: row.modelData.caption
                            textFormat: Text.PlainText
                            font.pixelSize: WidgetEnvironment.Footnote
                            color: FormStyle.secondaryTextColor
                        }
                        AbstractButton {
                            visible: row.modelData.caption === ""
                            implicitWidth: 18
                            implicitHeight: 18
                            hoverEnabled: true
                            ToolTip.visible: hovered
                            ToolTip.text: qsTr("Remove from the bar")
                            contentItem: SymbolIcon {
                                name: "minus.circle.fill"
                                size: 16
                                color: Qt.alpha(AppColors.danger, 0.85)
                            }
                            onClicked: model.remove(row.modelData.kind)
                        }
                    }
                }
            }
        }
    }

    FormSection {
        title: qsTr("Weather and clocks")
        WeatherCityPicker {}
        WorldClocksPicker {}
        RemindersListPicker {}
    }

    // The families' own sections, in the order of the settings table.
    Repeater {
        model: SettingsNavigation.sections("widgetOptions")
        delegate: Loader {
            required property url modelData
            Layout.fillWidth: true
            source: modelData
        }
    }

    Item { Layout.preferredHeight: 8 }
}
