import QtQuick
import QtQuick.Controls.Fusion
import QtQuick.Layouts
import Tamsel

// The widget gallery: header with the count, profile menu and search, the category chips, the
// catalogue grid and a footer. Standalone in the "Add Widgets" window, or embedded as the
// settings window's Widgets page, which draws its own title and colour scheme.
Item {
    id: view

    property bool embedded: false
    property string query: ""
    // A category's raw value; empty for all.
    property string category: ""

    readonly property bool dark: embedded ? false : WidgetGalleryController.darkWindow
    readonly property color primary: dark ? "white" : "black"
    readonly property color secondary: dark ? Qt.rgba(1, 1, 1, 0.55) : Qt.rgba(0, 0, 0, 0.5)

    implicitWidth: 900
    implicitHeight: 660
    Layout.minimumWidth: 640
    Layout.minimumHeight: 460

    palette.windowText: primary
    palette.text: primary
    palette.buttonText: primary
    palette.window: dark ? "#2A2A2A" : "#F4F4F4"
    palette.base: dark ? "#2A2A2A" : "white"
    palette.button: dark ? "#3A3A3A" : "#E8E8E8"

    WidgetGalleryFilter { id: catalogue }

    component CategoryChip: AbstractButton {
        id: chip
        required property string title
        required property string symbol
        required property bool isOn

        padding: 0
        implicitWidth: chipRow.implicitWidth + 24
        implicitHeight: chipRow.implicitHeight + 12
        background: Rectangle {
            radius: height / 2
            color: chip.isOn ? Qt.alpha(view.palette.highlight, 0.85)
                             : Qt.alpha(view.primary, 0.08)
        }
        contentItem: Item {
            Row {
                id: chipRow
                anchors.centerIn: parent
                spacing: 5
                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: chip.symbol
                    size: 13
                    color: chip.isOn ? "white" : view.primary
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: chip.title
                    textFormat: Text.PlainText
                    font.pixelSize: WidgetEnvironment.Body
                    font.weight: Font.Medium
                    color: chip.isOn ? "white" : view.primary
                }
            }
        }
    }

    component ProfileMenu: AbstractButton {
        id: menuButton
        padding: 4
        implicitWidth: menuRow.implicitWidth + 8
        implicitHeight: menuRow.implicitHeight + 8
        ToolTip.visible: hovered && !menu.visible
        ToolTip.delay: 600
        ToolTip.text: qsTr("Profile you're editing")
        onClicked: menu.popup(menuButton, 0, menuButton.height)

        contentItem: Item {
            Row {
                id: menuRow
                anchors.centerIn: parent
                spacing: 5
                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "person.crop.rectangle.stack"
                    size: 14
                    color: view.primary
                }
                Text {
                    objectName: "profileLabel"
                    anchors.verticalCenter: parent.verticalCenter
                    text: WidgetGalleryController.profileLabel
                    textFormat: Text.PlainText
                    font.pixelSize: WidgetEnvironment.Headline
                    color: view.primary
                }
                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "chevron.down"
                    size: 11
                    color: view.secondary
                }
            }
        }

        Menu {
            id: menu
            objectName: "profileMenu"
            Instantiator {
                model: Preferences.profileEntries
                delegate: MenuItem {
                    required property var modelData
                    text: modelData.name
                    onTriggered: Preferences.switchProfileByID(modelData.id)
                    contentItem: Row {
                        spacing: 6
                        SymbolIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 14
                            name: "checkmark"
                            size: 13
                            color: view.palette.text
                            opacity: modelData.active ? 1 : 0
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: modelData.name
                            textFormat: Text.PlainText
                            color: view.palette.text
                        }
                    }
                }
                onObjectAdded: (index, object) => menu.insertItem(index, object)
                onObjectRemoved: (index, object) => menu.removeItem(object)
            }
            MenuSeparator {}
            MenuItem {
                text: qsTr("New Profile from Current Layout")
                onTriggered: Preferences.addProfile()
            }
            MenuItem {
                text: qsTr("Manage Profiles…")
                onTriggered: WidgetGalleryController.manageProfiles()
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // Header.
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 22
            Layout.rightMargin: 22
            Layout.topMargin: view.embedded ? 8 : 34
            Layout.bottomMargin: 12
            spacing: 10

            Text {
                visible: !view.embedded
                text: qsTr("Widgets")
                font.pixelSize: WidgetEnvironment.LargeValue
                font.bold: true
                color: view.primary
            }
            Rectangle {
                implicitWidth: countText.implicitWidth + 16
                implicitHeight: countText.implicitHeight + 6
                radius: height / 2
                color: Qt.alpha(view.primary, 0.1)
                Text {
                    id: countText
                    objectName: "catalogueCount"
                    anchors.centerIn: parent
                    text: qsTr("%1").arg(catalogue.catalogueCount)
                    textFormat: Text.PlainText
                    font.pixelSize: WidgetEnvironment.Body
                    font.weight: Font.DemiBold
                    color: view.primary
                }
            }
            Item { Layout.fillWidth: true }
            ProfileMenu {}
            Rectangle {
                implicitWidth: 260
                implicitHeight: searchRow.implicitHeight + 14
                radius: 9
                color: Qt.alpha(view.primary, 0.08)
                RowLayout {
                    id: searchRow
                    anchors.fill: parent
                    anchors.leftMargin: 10
                    anchors.rightMargin: 10
                    spacing: 6
                    SymbolIcon {
                        name: "magnifyingglass"
                        size: 14
                        color: view.secondary
                    }
                    TextField {
                        id: search
                        objectName: "search"
                        Layout.fillWidth: true
                        padding: 0
                        background: null
                        placeholderText: qsTr("Search widgets")
                        placeholderTextColor: view.secondary
                        color: view.primary
                        font.pixelSize: WidgetEnvironment.Headline
                        text: view.query
                        onTextEdited: view.query = text
                    }
                }
            }
        }

        // Category chips.
        Flickable {
            Layout.fillWidth: true
            Layout.preferredHeight: chips.implicitHeight
            Layout.bottomMargin: 12
            contentWidth: chips.implicitWidth + 44
            contentHeight: chips.implicitHeight
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            Row {
                id: chips
                x: 22
                spacing: 8
                CategoryChip {
                    objectName: "chip:"
                    title: qsTr("All")
                    symbol: "square.grid.2x2"
                    isOn: view.category === ""
                    onClicked: view.category = ""
                }
                Repeater {
                    model: catalogue.categories
                    delegate: CategoryChip {
                        required property var modelData
                        objectName: "chip:" + modelData.category
                        title: modelData.title
                        symbol: modelData.symbol
                        isOn: view.category === modelData.category
                        onClicked: view.category = modelData.category
                    }
                }
            }
        }

        Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Qt.alpha(view.primary, 0.1) }

        // The catalogue.
        Flickable {
            id: scroller
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: width
            contentHeight: grid.implicitHeight + 44
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
            WidgetGalleryGrid {
                id: grid
                objectName: "grid"
                x: 22
                y: 22
                width: scroller.width - 44
                query: view.query
                category: view.category
                columns: view.embedded ? 2 : 3
                dark: view.dark
            }
        }

        Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Qt.alpha(view.primary, 0.1) }

        // Footer.
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 22
            Layout.rightMargin: 22
            Layout.topMargin: 10
            Layout.bottomMargin: 10
            Text {
                objectName: "footer"
                text: qsTr("%n on your bar · click a widget to add or remove it", "", Preferences.activeWidgetKinds.length)
                textFormat: Text.PlainText
                font.pixelSize: WidgetEnvironment.Footnote
                color: view.secondary
            }
            Item { Layout.fillWidth: true }
            AbstractButton {
                id: optionsButton
                objectName: "orderAndOptions"
                implicitWidth: optionsText.implicitWidth
                implicitHeight: optionsText.implicitHeight
                onClicked: WidgetGalleryController.openWidgetOptions()
                contentItem: Text {
                    id: optionsText
                    text: qsTr("Order and Options…")
                    font.pixelSize: WidgetEnvironment.Footnote
                    color: optionsButton.hovered ? view.primary : view.secondary
                }
            }
        }
    }
}
