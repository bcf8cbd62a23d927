import QtQuick
import Tamsel

// One level of a menu (MenuPopup): its rows, a tick on checked items, an arrow on submenus, a
// line for separators. The pointer or the arrow keys pick a row; a click or Return chooses it.
FocusScope {
    id: root
    required property var items
    required property int level
    required property MenuPopup host
    property int currentIndex: -1
    property real widest: 0

    readonly property color textColor: palette.windowText
    readonly property real rowHeight: 24

    implicitWidth: Math.max(160, widest + 8)
    implicitHeight: column.implicitHeight + 8
    focus: true

    // Where row `index` starts, from the window's top.
    function rowY(index: int): real {
        const row = rows.itemAt(index)
        return row ? row.y + column.y : 0
    }

    function selectable(index: int): bool {
        const item = root.items[index]
        return item !== undefined && !item.separator && item.enabled !== false
    }

    function step(by: int) {
        for (let i = 1; i <= root.items.length; ++i) {
            const next = (root.currentIndex + by * i + root.items.length * i) % root.items.length
            if (selectable(next)) {
                root.currentIndex = next
                return
            }
        }
    }

    Keys.onUpPressed: step(-1)
    Keys.onDownPressed: step(1)
    Keys.onReturnPressed: if (currentIndex >= 0) root.host.choose(root.level, currentIndex)
    Keys.onEnterPressed: if (currentIndex >= 0) root.host.choose(root.level, currentIndex)
    Keys.onSpacePressed: if (currentIndex >= 0) root.host.choose(root.level, currentIndex)
    Keys.onRightPressed: if (currentIndex >= 0) root.host.hover(root.level, currentIndex)
    Keys.onLeftPressed: if (root.level > 0) root.host.back(root.level)
    Keys.onEscapePressed: root.host.back(root.level)

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.color: Qt.rgba(root.textColor.r, root.textColor.g, root.textColor.b, 0.2)
    }

    Column {
        id: column
        x: 4
        y: 4
        width: root.width - 8

        Repeater {
            id: rows
            model: root.items

            Item {
                id: row
                required property var modelData
                required property int index
                readonly property bool separator: modelData.separator === true
                readonly property bool active: modelData.enabled !== false
                readonly property bool current: root.currentIndex === index
                objectName: separator ? "separator" : "menuItem-" + (modelData.id ?? modelData.text)
                width: column.width
                implicitWidth: separator ? 0 : 28 + label.implicitWidth + 28
                height: separator ? 9 : root.rowHeight
                Component.onCompleted: root.widest = Math.max(root.widest, implicitWidth)

                Rectangle {
                    visible: row.separator
                    anchors.verticalCenter: parent.verticalCenter
                    x: 6
                    width: parent.width - 12
                    height: 1
                    color: Qt.rgba(root.textColor.r, root.textColor.g, root.textColor.b, 0.2)
                }
                Rectangle {
                    visible: !row.separator && row.current && row.active
                    anchors.fill: parent
                    radius: 4
                    color: root.palette.highlight
                }
                Text {
                    visible: !row.separator && row.modelData.checkable === true && row.modelData.checked === true
                    x: 8
                    anchors.verticalCenter: parent.verticalCenter
                    text: "✓"
                    color: label.color
                }
                Text {
                    id: label
                    visible: !row.separator
                    x: 28
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.modelData.text ?? ""
                    textFormat: Text.PlainText
                    color: row.current && row.active ? root.palette.highlightedText
                                                     : Qt.rgba(root.textColor.r, root.textColor.g, root.textColor.b,
                                                               row.active ? 1 : 0.4)
                }
                Text {
                    visible: !row.separator && row.modelData.items !== undefined
                    anchors.right: parent.right
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    text: "▸"
                    color: label.color
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: !row.separator
                    hoverEnabled: true
                    onEntered: {
                        root.currentIndex = row.active ? row.index : -1
                        root.host.hover(root.level, row.index)
                    }
                    onClicked: root.host.choose(root.level, row.index)
                }
            }
        }
    }
}
