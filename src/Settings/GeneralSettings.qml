import QtQuick
import QtQuick.Controls.Fusion
import QtQuick.Layouts
import QtQuick.Templates as T
import Tamsel

// Start-up, language, where the bar sits and which screen it uses.
FormPage {
    id: page

    GeneralSettingsModel { id: model }

    readonly property bool freelyMovable: Preferences.placement === Enums.DockPlacement.free
                                          || Preferences.placement === Enums.DockPlacement.freeform
    readonly property bool vertical: Preferences.placement === Enums.DockPlacement.left
                                     || Preferences.placement === Enums.DockPlacement.right

    FormSection {
        title: qsTr("Startup")
        FormToggle {
            title: qsTr("Launch Tamsel at login")
            explanation: qsTr("Tamsel starts in the tray and shows the bar when you sign in.")
            checked: model.launchAtLogin
            onToggled: (on) => model.launchAtLogin = on
        }
        FormToggle {
            title: qsTr("Show tray icon")
            explanation: qsTr("When it's hidden, right-click the bar to open Settings.")
            checked: Preferences.showMenuBarIcon
            onToggled: (on) => Preferences.showMenuBarIcon = on
        }
        FormToggle {
            title: qsTr("Keyboard shortcuts")
            explanation: qsTr("Alt+Super+L shows or hides the bar · Alt+Super+M opens a quick message · Alt+Super+I opens Ask")
            checked: Preferences.hotKeysEnabled
            onToggled: (on) => model.setHotKeysEnabled(on)
        }
        // How the keys reach the bar on this desktop, and what to do where nothing does.
        FormNote {
            objectName: "hotKeyRoute"
            visible: Preferences.hotKeysEnabled && text !== ""
            text: HotKeys.route === "portal" ? qsTr("Through the desktop's shortcuts portal")
                : HotKeys.route === "portal-cancelled"
                  ? qsTr("The desktop's shortcut dialog was cancelled or refused, so the keys are not set. Turn Keyboard shortcuts off and on to be asked again.")
                : HotKeys.route === "portal-failed"
                  ? qsTr("The desktop's shortcuts portal did not set the keys. Turn Keyboard shortcuts off and on to try again.")
                : HotKeys.route === "x11" ? qsTr("Through X11 key grabs")
                : HotKeys.route === "none"
                  ? qsTr("This desktop lets no program set global keys. In its own keyboard shortcut settings, bind keys to the commands tamsel --toggle-bar, tamsel --show-quick-send and tamsel --show-ask.")
                : ""
        }
    }

    FormSection {
        title: qsTr("Language")
        FormPicker {
            title: qsTr("Language")
            explanation: qsTr("System Default follows the language set for your desktop in its settings (Region & Language).")
            options: model.languages.map(l => ({ text: l.title, value: l.id }))
            value: model.language
            onPicked: (id) => model.chooseLanguage(id)
        }
    }

    FormSection {
        title: qsTr("Position")
        Repeater {
            model: model.placements
            PlacementRow {
                required property var modelData
                placement: modelData
                isSelected: Preferences.placement === modelData.value
                // A placement this desktop does not offer still shows while the bar is there.
                visible: modelData.offered || isSelected
                onClicked: Preferences.placement = modelData.value
            }
        }
        FormToggle {
            visible: model.hasDock
            title: qsTr("Take the dock's place when it hides")
            explanation: qsTr("When you set the dock to hide automatically in your desktop's settings, the bar moves to the bottom edge; when you turn that off, it goes back where it was.")
            checked: Preferences.followDockAutoHide
            onToggled: (on) => Preferences.followDockAutoHide = on
        }
    }

    FormSection {
        title: qsTr("Screen")
        FormNote {
            visible: page.freelyMovable
            Layout.topMargin: 10
            Layout.bottomMargin: 10
            font.pixelSize: WidgetEnvironment.Headline
            text: qsTr("Drag the bar to any screen.")
        }
        FormPicker {
            visible: !page.freelyMovable
            title: qsTr("Display")
            options: [{ text: qsTr("Main display"), value: "" }].concat(
                         model.screenNames.map(n => ({ text: n, value: n })))
            value: Preferences.displayName === undefined ? "" : Preferences.displayName
            onPicked: (name) => Preferences.displayName = (name === "" ? undefined : name)
        }
        FormToggle {
            visible: !page.freelyMovable
            title: qsTr("Hide automatically")
            explanation: qsTr("The bar appears when the mouse touches its screen edge.")
            checked: Preferences.autoHide
            onToggled: (on) => Preferences.autoHide = on
        }
        FormToggle {
            visible: !page.freelyMovable && page.vertical
            title: qsTr("Automatic width")
            checked: Preferences.verticalWidth === undefined
            onToggled: (on) => model.setAutomaticWidth(on)
        }
        FormRow {
            visible: !page.freelyMovable && page.vertical && Preferences.verticalWidth !== undefined
            title: qsTr("Bar width")
            Slider {
                implicitWidth: 260
                from: 180
                to: 900
                value: Preferences.verticalWidth === undefined ? 180 : Preferences.verticalWidth
                onMoved: model.setBarWidth(value)
            }
        }
    }

    Dialog {
        id: restartAlert
        parent: T.Overlay.overlay
        anchors.centerIn: parent
        modal: true
        visible: model.askToRestart
        title: qsTr("Restart Tamsel to change the language?")
        Label {
            text: qsTr("Tamsel switches to the new language the next time it opens.")
            wrapMode: Text.Wrap
        }
        footer: DialogButtonBox {
            Button {
                text: qsTr("Later")
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            }
            Button {
                text: qsTr("Restart Now")
                DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
            }
        }
        onAccepted: model.restartNow()
        onClosed: model.askToRestart = false
    }
}
