import QtQuick
import Tamsel

// One picked colour: a click opens its details; hovering offers deletion.
Item {
    id: swatch
    required property string hex
    required property ColorPickerModel picker
    readonly property color primary: WidgetEnvironment.primary
    readonly property bool isSelected: picker.selected === hex

    implicitWidth: 24
    implicitHeight: 24

    function openDetails() {
        if (!PopoverHost.isOpen(swatch))
            PopoverHost.open(swatch, detail)
    }
    onIsSelectedChanged: if (isSelected) openDetails()
    Component.onCompleted: if (isSelected) openDetails()

    Rectangle {
        anchors.fill: parent
        radius: 6
        antialiasing: true
        color: swatch.picker.colorFor(swatch.hex)
        border.width: 1
        border.color: Qt.alpha(swatch.primary, 0.2)
    }
    TapHandler {
        onTapped: {
            if (PopoverHost.isOpen(swatch))
                PopoverHost.close(swatch)
            else
                swatch.picker.selected = swatch.hex
        }
    }
    // A mouse area takes the right click, so the bar's own menu does not open as well.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onClicked: menu.popup()
    }
    HoverHandler { id: hover }
    //: %1 is a color's hex code, such as #3A7BD5.
    HelpText { text: qsTr("%1 · click for details").arg(swatch.hex) }

    TileMenu {
        id: menu
        //: %1 is a color's hex code, such as #3A7BD5.
        items: [{text: qsTr("Copy %1").arg(swatch.hex), id: "copy"},
                {text: qsTr("Delete Color"), id: "delete"}]
        onTriggered: (id) => {
            if (id === "copy")
                swatch.picker.copy(swatch.hex)
            else if (id === "delete")
                swatch.picker.remove(swatch.hex)
        }
    }

    Item {
        objectName: "deleteButton"
        visible: hover.hovered
        x: parent.width - width + 7
        y: -7
        width: 16
        height: 16
        Rectangle {
            anchors.centerIn: parent
            width: 14
            height: 14
            radius: 7
            color: AppColors.danger
        }
        SymbolIcon {
            anchors.centerIn: parent
            name: "trash.circle.fill"
            size: 11
            color: "white"
        }
        TapHandler { onTapped: swatch.picker.remove(swatch.hex) }
        HelpText { text: qsTr("Delete this color") }
    }

    Component {
        id: detail
        ColorDetailView {
            hex: swatch.hex
            picker: swatch.picker
            Component.onDestruction: {
                if (swatch.picker && swatch.picker.selected === hex)
                    swatch.picker.selected = ""
            }
        }
    }
}
