import QtQuick
import QtQuick.Controls.Fusion
import QtQuick.Layouts
import Tamsel

// The bar's widgets as a list in bar order, and the options several widgets share.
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
        FormPicker {
            visible: model.remindersListsAvailable
            title: qsTr("Reminders list")
            options: [{ text: qsTr("All lists"), value: "" }].concat(
                         model.reminderLists.map(l => ({ text: l.title, value: l.id })))
            value: CalendarPrefs.remindersListID === undefined ? "" : CalendarPrefs.remindersListID
            onPicked: (id) => CalendarPrefs.remindersListID = (id === "" ? undefined : id)
        }
    }

    FormSection {
        title: qsTr("Focus Timer")
        FormRow {
            title: qsTr("Default length")
            SpinBox {
                from: 1
                to: 600
                editable: true
                value: FocusTimerPrefs.focusMinutes
                Accessible.name: qsTr("Minutes")
                onValueModified: FocusTimerPrefs.focusMinutes = value
            }
            Label {
                text: qsTr("min")
                font.pixelSize: WidgetEnvironment.Headline
                color: FormStyle.textColor
            }
        }
        FormToggle {
            title: qsTr("Turn on Do Not Disturb while the timer runs")
            checked: FocusTimerPrefs.focusModeEnabled
            onToggled: (on) => FocusTimerPrefs.focusModeEnabled = on
        }
        FormRow {
            visible: FocusTimerPrefs.focusModeEnabled
            title: qsTr("Hook that turns Do Not Disturb on")
            TextField {
                implicitWidth: 220
                text: FocusTimerPrefs.focusOnShortcut
                onTextEdited: FocusTimerPrefs.focusOnShortcut = text
            }
        }
        FormRow {
            visible: FocusTimerPrefs.focusModeEnabled
            title: qsTr("Hook that turns Do Not Disturb off")
            TextField {
                implicitWidth: 220
                text: FocusTimerPrefs.focusOffShortcut
                onTextEdited: FocusTimerPrefs.focusOffShortcut = text
            }
        }
        FormNote {
            visible: FocusTimerPrefs.focusModeEnabled
            Layout.topMargin: 6
            text: qsTr("On GNOME, the two hooks work without any file while they keep their default names: Tamsel switches Do Not Disturb itself. Elsewhere, or to run something of your own, put an executable file with exactly that name in the hooks folder (~/.config/tamsel/hooks); it runs without arguments when the timer starts or stops.")
        }
        FormRow {
            visible: FocusTimerPrefs.focusModeEnabled
            Button {
                text: qsTr("Open Hooks Folder")
                onClicked: model.openHooksFolder()
            }
            Button {
                text: qsTr("Check")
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

    FormSection {
        title: qsTr("Deliveries")
        FormPicker {
            title: qsTr("Track deliveries with")
            options: model.deliverySources
            value: DeliveriesPrefs.deliverySource === undefined ? -1 : DeliveriesPrefs.deliverySource
            onPicked: (v) => DeliveriesPrefs.deliverySource = (v < 0 ? undefined : v)
        }
        FormRow {
            visible: DeliveriesPrefs.deliverySource === DeliveriesEnums.DeliverySource.parcel
            KeyField {
                Layout.fillWidth: true
                account: "parcel"
                placeholder: qsTr("Parcel API key")
                onSaved: model.parcelKeyChanged()
            }
        }
        FormRow {
            visible: DeliveriesPrefs.deliverySource === DeliveriesEnums.DeliverySource.seventeenTrack
            KeyField {
                Layout.fillWidth: true
                account: "17track"
                placeholder: qsTr("17TRACK API key")
                onSaved: model.seventeenTrackKeyChanged()
            }
        }
        FormNote {
            Layout.topMargin: 6
            text: qsTr("Parcel shows the deliveries from your Parcel app. 17TRACK follows the tracking numbers you add here (free for 200). Without an account, Tamsel keeps your tracking numbers and opens each carrier's tracking page.")
        }
    }

    FormSection {
        title: qsTr("Mail")
        FormPicker {
            title: qsTr("Count unread mail in")
            options: model.mailSources
            value: MailPrefs.mailSource === undefined ? -1 : MailPrefs.mailSource
            onPicked: (v) => MailPrefs.mailSource = (v < 0 ? undefined : v)
        }
        FormNote {
            Layout.topMargin: 6
            text: qsTr("Evolution and Thunderbird count as open while they run; Thunderbird's own count cannot be read from outside it. A Maildir is looked for in $MAILDIR, ~/Maildir and ~/.mail.")
        }
    }

    Item { Layout.preferredHeight: 8 }
}
