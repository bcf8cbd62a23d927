import QtQuick
import QtQuick.Controls.Fusion
import QtQuick.Layouts
import Tamsel

// The focus timer's options: its default length and the Do Not Disturb hooks.
// Its texts keep the Widget Options page's translation context, where they were first translated.
FormSection {
    title: qsTranslate("WidgetOptionsSettings", "Focus Timer")

    FocusTimerOptionsModel { id: model }

    FormRow {
        title: qsTranslate("WidgetOptionsSettings", "Default length")
        SpinBox {
            from: 1
            to: 600
            editable: true
            value: FocusTimerPrefs.focusMinutes
            Accessible.name: qsTranslate("WidgetOptionsSettings", "Minutes")
            onValueModified: FocusTimerPrefs.focusMinutes = value
        }
        Label {
            text: qsTranslate("WidgetOptionsSettings", "min")
            font.pixelSize: WidgetEnvironment.Headline
            color: FormStyle.textColor
        }
    }
    FormToggle {
        title: qsTranslate("WidgetOptionsSettings", "Turn on Do Not Disturb while the timer runs")
        checked: FocusTimerPrefs.focusModeEnabled
        onToggled: (on) => FocusTimerPrefs.focusModeEnabled = on
    }
    FormRow {
        visible: FocusTimerPrefs.focusModeEnabled
        title: qsTranslate("WidgetOptionsSettings", "Hook that turns Do Not Disturb on")
        TextField {
            implicitWidth: 220
            text: FocusTimerPrefs.focusOnShortcut
            onTextEdited: FocusTimerPrefs.focusOnShortcut = text
        }
    }
    FormRow {
        visible: FocusTimerPrefs.focusModeEnabled
        title: qsTranslate("WidgetOptionsSettings", "Hook that turns Do Not Disturb off")
        TextField {
            implicitWidth: 220
            text: FocusTimerPrefs.focusOffShortcut
            onTextEdited: FocusTimerPrefs.focusOffShortcut = text
        }
    }
    FormNote {
        visible: FocusTimerPrefs.focusModeEnabled
        Layout.topMargin: 6
        text: qsTranslate("WidgetOptionsSettings", "On GNOME, the two hooks work without any file while they keep their default names: Tamsel switches Do Not Disturb itself. Elsewhere, or to run something of your own, put an executable file with exactly that name in the hooks folder (~/.config/tamsel/hooks); it runs without arguments when the timer starts or stops.")
    }
    FormRow {
        visible: FocusTimerPrefs.focusModeEnabled
        Button {
            text: qsTranslate("WidgetOptionsSettings", "Open Hooks Folder")
            onClicked: model.openHooksFolder()
        }
        Button {
            text: qsTranslate("WidgetOptionsSettings", "Check")
            onClicked: model.checkShortcuts()
        }
        Label {
            Layout.fillWidth: true
            text: model.shortcutStatus
            textFormat: Text.PlainText
            font.pixelSize: WidgetEnvironment.Footnote
            color: FormStyle.secondaryTextColor
            elide: Text.ElideRight
        }
    }
}
