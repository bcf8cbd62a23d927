import QtQuick
import QtQuick.Controls.Fusion
import QtQuick.Layouts
import Tamsel

// The settings window's content: the page list beside the chosen page under its header.
Rectangle {
    id: root
    implicitWidth: 800
    implicitHeight: 620
    color: FormStyle.windowColor

    RowLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            Layout.preferredWidth: 190
            Layout.fillHeight: true
            color: FormStyle.sidebarColor

            ListView {
                id: sidebar
                anchors.fill: parent
                anchors.topMargin: 12
                anchors.leftMargin: 8
                anchors.rightMargin: 8
                spacing: 2
                clip: true
                model: SettingsNavigation.pages
                delegate: ItemDelegate {
                    id: row
                    required property var modelData
                    readonly property bool selected: modelData.raw === SettingsNavigation.page
                    width: sidebar.width
                    height: 32
                    padding: 0
                    background: Rectangle {
                        radius: 6
                        color: row.selected ? FormStyle.accentColor
                                            : row.hovered ? FormStyle.hoverColor : "transparent"
                    }
                    contentItem: RowLayout {
                        spacing: 8
                        SettingsIcon {
                            Layout.leftMargin: 8
                            symbol: row.modelData.symbol
                            tint: row.modelData.color
                            size: 22
                        }
                        Label {
                            Layout.fillWidth: true
                            text: row.modelData.title
                            textFormat: Text.PlainText
                            font.pixelSize: WidgetEnvironment.Headline
                            color: row.selected ? "white" : FormStyle.textColor
                            elide: Text.ElideRight
                        }
                    }
                    onClicked: SettingsNavigation.page = modelData.raw
                }
            }
        }

        Rectangle {
            Layout.preferredWidth: 1
            Layout.fillHeight: true
            color: FormStyle.separatorColor
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            RowLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                Layout.topMargin: 8 + 12
                Layout.bottomMargin: 4
                spacing: 12

                readonly property var info: SettingsNavigation.info(SettingsNavigation.page)

                SettingsIcon {
                    symbol: parent.info.symbol
                    tint: parent.info.color
                    size: 38
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Label {
                        text: SettingsNavigation.title
                        textFormat: Text.PlainText
                        font.pixelSize: 20
                        font.bold: true
                        color: FormStyle.textColor
                    }
                    Label {
                        Layout.fillWidth: true
                        text: SettingsNavigation.subtitle
                        textFormat: Text.PlainText
                        font.pixelSize: WidgetEnvironment.Body
                        color: FormStyle.secondaryTextColor
                        elide: Text.ElideRight
                    }
                }
            }

            // The page switch: each page comes from the one table of page views.
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Loader {
                    id: page
                    anchors.fill: parent
                    anchors.margins: SettingsNavigation.pagePadded ? 20 : 0
                    source: SettingsNavigation.pageUrl
                }
            }
        }
    }
}
