import QtQuick
import QtQuick.Controls.Fusion
import QtQuick.Layouts
import Tamsel

// How the bar looks: style, accent colour, tints, overflow and size.
FormPage {
    id: page

    AppearanceSettingsModel { id: model }

    FormSection {
        title: qsTr("Style")
        Row {
            property bool topDivider: false
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 4 + 8
            Layout.bottomMargin: 4 + 8
            spacing: 12
            Repeater {
                model: model.styles
                StyleCard {
                    required property var modelData
                    style: modelData.value
                    title: modelData.title
                    isSelected: Preferences.style === modelData.value
                    onClicked: Preferences.style = modelData.value
                }
            }
        }
    }

    FormSection {
        title: qsTr("Color and size")

        FormRow {
            title: qsTr("Accent color")
            Row {
                spacing: 10
                Repeater {
                    model: model.accents
                    AbstractButton {
                        id: swatch
                        required property var modelData
                        readonly property bool selected: Preferences.accent === modelData.value
                        width: 26
                        height: 26
                        hoverEnabled: true
                        ToolTip.visible: hovered
                        ToolTip.text: modelData.title
                        onClicked: Preferences.accent = modelData.value
                        contentItem: Item {
                            Rectangle {
                                anchors.fill: parent
                                radius: width / 2
                                color: "transparent"
                                border.width: 2
                                border.color: swatch.selected ? Qt.rgba(0, 0, 0, 0.5) : "transparent"
                            }
                            Rectangle {
                                anchors.centerIn: parent
                                width: 20
                                height: 20
                                radius: 10
                                color: swatch.modelData.color
                            }
                            SymbolIcon {
                                anchors.centerIn: parent
                                visible: swatch.selected
                                name: "checkmark"
                                size: 12
                                font.bold: true
                                color: "white"
                            }
                        }
                    }
                }
            }
        }
        FormToggle {
            title: qsTr("Tint widgets with the accent color")
            explanation: qsTr("The calendar day, charts, the water glass, gauges and widget icons use your accent color. Gains and losses stay green and red.")
            checked: Preferences.tintWidgets
            onToggled: (on) => Preferences.tintWidgets = on
        }
        FormToggle {
            title: qsTr("Tint the whole bar with the accent color")
            explanation: qsTr("The bar's background takes your accent color: a deep shade on Dark, a pale one on Light, tinted glass on Glass and Liquid Glass.")
            checked: Preferences.tintBar
            onToggled: (on) => Preferences.tintBar = on
        }
        FormRow {
            title: qsTr("When widgets don't fit")
            SegmentedPicker {
                options: model.overflows
                value: Preferences.barOverflow
                onPicked: (v) => Preferences.barOverflow = v
            }
        }
        FormNote {
            text: Preferences.barOverflow === Enums.BarOverflow.scroll
                  ? qsTr("The bar keeps its size; scroll through the extra widgets with the touchpad or mouse wheel. With the position “Free — drag and resize”, the widgets always shrink to fit its box.")
                  : qsTr("The bar gets smaller so every widget fits on the screen.")
        }
        FormRow {
            title: qsTr("Size")
            Slider {
                id: size
                implicitWidth: 260
                from: 0.6
                to: model.maxScale
                value: Preferences.scale
                hoverEnabled: true
                ToolTip.visible: hovered
                ToolTip.delay: 600
                ToolTip.text: Preferences.placement === Enums.DockPlacement.freeform
                              ? qsTr("Resizes the bar's box; you can also drag its edges")
                              : qsTr("At the largest size the bar fills the width of its screen")
                onMoved: model.setScale(value)
            }
        }
    }
}
