import QtQuick
import QtQuick.Controls.Fusion
import QtQuick.Layouts
import Tamsel

// The saved layouts: rename in place, make a new one from the current bar, switch, delete.
ColumnLayout {
    id: page
    spacing: 8

    ProfilesSettingsModel { id: store }

    Label {
        Layout.fillWidth: true
        text: qsTr("Each profile remembers its widgets, their order, and the bar's position, style and size. Changes are saved into the active profile when you switch. Switch quickly from the tray icon.")
        wrapMode: Text.Wrap
        font.pixelSize: WidgetEnvironment.Headline
        color: FormStyle.secondaryTextColor
    }

    Rectangle {
        Layout.fillWidth: true
        Layout.fillHeight: true
        color: FormStyle.groupColor
        border.color: FormStyle.groupBorderColor
        clip: true

        ListView {
            id: list
            anchors.fill: parent
            anchors.margins: 1
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            // A count, not the entries: rows (and the field being typed in) stay while names change.
            model: store.count

            delegate: Rectangle {
                id: row
                required property int index
                readonly property var entry: store.profiles[index] ?? ({})
                readonly property bool selected: entry.id !== undefined && entry.id === store.selection
                width: list.width
                height: 28
                color: selected ? FormStyle.accentColor
                     : index % 2 === 1 ? FormStyle.hoverColor : "transparent"

                TapHandler { onTapped: store.selection = row.entry.id }

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 8
                    anchors.rightMargin: 8
                    spacing: 6

                    Item {
                        implicitWidth: 14
                        implicitHeight: 14
                        SymbolIcon {
                            anchors.centerIn: parent
                            visible: row.entry.active === true
                            name: "checkmark.circle.fill"
                            size: 14
                            color: row.selected ? "white" : FormStyle.accentColor
                        }
                        // The symbol font has no plain circle; drawn instead.
                        Rectangle {
                            anchors.centerIn: parent
                            visible: row.entry.active !== true
                            width: 12
                            height: 12
                            radius: 6
                            color: "transparent"
                            border.width: 1.2
                            border.color: row.selected ? "white" : FormStyle.secondaryTextColor
                        }
                    }
                    TextField {
                        Layout.fillWidth: true
                        placeholderText: qsTr("Name")
                        text: row.entry.name ?? ""
                        color: row.selected ? "white" : FormStyle.textColor
                        background: null
                        onActiveFocusChanged: if (activeFocus) store.selection = row.entry.id
                        onTextEdited: store.rename(row.entry.id, text)
                    }
                }
            }
        }
    }

    RowLayout {
        spacing: 8
        Button {
            text: qsTr("New Profile")
            onClicked: store.newProfile()
        }
        Button {
            text: qsTr("Use")
            enabled: store.canUse
            onClicked: store.useSelected()
        }
        Button {
            text: qsTr("Delete")
            enabled: store.canDelete
            onClicked: store.deleteSelected()
        }
    }
}
