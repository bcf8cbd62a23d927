import QtQuick
import QtQuick.Controls.Fusion
import QtQuick.Layouts
import Tamsel

// The application's name and version, update checks, help links and data credits.
FormPage {
    id: page

    AboutSettingsModel { id: about }

    FormSection {
        FormRow {
            RowLayout {
                Layout.topMargin: 6
                Layout.bottomMargin: 6
                spacing: 16
                SettingsIcon {
                    symbol: "square.grid.2x2.fill"
                    tint: AppColors.blue
                    size: 72
                }
                ColumnLayout {
                    spacing: 4
                    Label {
                        text: qsTr("Tamsel")
                        font.pixelSize: WidgetEnvironment.LargeValue
                        font.bold: true
                        color: FormStyle.textColor
                    }
                    Label {
                        //: %1 is the version number.
                        text: qsTr("Version %1").arg(about.version)
                        textFormat: Text.PlainText
                        font.pixelSize: WidgetEnvironment.Headline
                        color: FormStyle.secondaryTextColor
                    }
                    Label {
                        text: qsTr("Your desktop, with superpowers.")
                        font.pixelSize: WidgetEnvironment.Body
                        color: FormStyle.secondaryTextColor
                    }
                }
                Item { Layout.fillWidth: true }
            }
        }
    }

    FormSection {
        title: qsTr("Updates")
        FormToggle {
            title: qsTr("Check for updates automatically")
            checked: AppUpdater.automaticallyChecks
            onToggled: (on) => AppUpdater.automaticallyChecks = on
        }
        FormRow {
            Button {
                text: qsTr("Check for Updates…")
                onClicked: {
                    page.Window.window?.requestActivate()
                    AppUpdater.checkForUpdates()
                }
            }
            Item { Layout.fillWidth: true }
        }
    }

    FormSection {
        title: qsTr("Help")
        Repeater {
            model: about.helpLinks
            FormRow {
                required property var modelData
                Label {
                    text: modelData.label
                    textFormat: Text.PlainText
                    font.pixelSize: WidgetEnvironment.Headline
                    color: FormStyle.accentColor
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: Qt.openUrlExternally(modelData.url)
                    }
                }
                Item { Layout.fillWidth: true }
            }
        }
    }

    FormSection {
        title: qsTr("Data sources")
        FormNote {
            Layout.topMargin: 6
            text: about.dataSources
        }
    }
}
