import QtQuick
import QtQuick.Controls.Fusion
import QtQuick.Layouts
import Tamsel

// Which AI usage figures are read without setup, and the keys of the providers' billing
// interfaces.
FormPage {
    id: page

    AIUsageSettingsModel { id: usage }

    FormSection {
        title: qsTr("Read automatically")
        FormRow {
            RowLayout {
                spacing: 8
                Label {
                    Layout.preferredWidth: 18
                    horizontalAlignment: Text.AlignHCenter
                    text: "✱"
                    font.pixelSize: 14
                    color: FormStyle.accentColor
                }
                Label {
                    Layout.fillWidth: true
                    text: qsTr("Claude Code — tokens in your current 5-hour session, from its logs on this computer")
                    wrapMode: Text.Wrap
                    font.pixelSize: WidgetEnvironment.Headline
                    color: FormStyle.textColor
                }
            }
        }
        FormRow {
            RowLayout {
                spacing: 8
                SymbolIcon {
                    Layout.preferredWidth: 18
                    name: "circle.hexagongrid.fill"
                    size: 15
                    color: FormStyle.accentColor
                }
                Label {
                    Layout.fillWidth: true
                    text: qsTr("Codex — % of your 5-hour and weekly ChatGPT plan limits, from its logs on this computer")
                    wrapMode: Text.Wrap
                    font.pixelSize: WidgetEnvironment.Headline
                    color: FormStyle.textColor
                }
            }
        }
        FormNote {
            text: qsTr("Nothing to set up: they appear once you've used Claude Code or Codex on this computer. Nothing is sent anywhere.")
        }
    }

    FormSection {
        title: qsTr("API spending — with your own keys")
        Repeater {
            model: usage.keyFields
            APIKeyField {
                required property var modelData
                account: modelData.account
                placeholder: modelData.placeholder
                link: modelData.link
            }
        }
        FormNote {
            text: qsTr("Keys are saved in your keyring and sent only to their own provider, to read your usage. Anthropic and OpenAI need an Admin key, which can read usage and cost reports.")
        }
    }

    FormSection {
        title: qsTr("Ask")
        FormRow {
            title: qsTr("Local model server")
            TextField {
                id: server
                objectName: "askServer"
                implicitWidth: 220
                text: AskPrefs.askServer
                placeholderText: "http://127.0.0.1:8080"
                // Saved when typing ends, so the server is looked for once, not at every key.
                onEditingFinished: AskPrefs.askServer = text.trim()
            }
        }
        FormNote {
            Layout.topMargin: 6
            color: AskPrefs.isUsableServer(server.text) ? FormStyle.secondaryTextColor : AppColors.danger
            text: AskPrefs.isUsableServer(server.text)
                  ? qsTr("Ask uses a chat server on this computer. Leave the address empty to look where the common local model servers listen by default. The conversation never leaves this computer.")
                  : qsTr("Only a server on this computer can be used: http://127.0.0.1 or http://localhost with its port.")
        }
    }

    FormSection {
        title: qsTr("Not available")
        FormNote {
            Layout.topMargin: 6
            text: qsTr("Gemini, and the message limits of the ChatGPT and Claude apps, aren't published through any official channel, so Tamsel can't show them.")
        }
    }
}
