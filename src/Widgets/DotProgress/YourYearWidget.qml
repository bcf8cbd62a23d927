import QtQuick
import Tamsel

// The weeks since the last birthday, with the age in the heading. A click sets the birthday.
Item {
    id: root
    readonly property Component popover: editor
    implicitWidth: tile.implicitWidth
    implicitHeight: tile.implicitHeight

    DotProgressModel { id: progress; period: "yourYear" }

    Tile {
        id: tile
        readonly property color primary: WidgetEnvironment.primary
        anchors.fill: parent
        horizontalPadding: 12

        AccentTinted { id: tint; fallback: AppColors.pink }

        DotProgressColumn {
            visible: progress.hasInfo
            model: progress
        }
        Row {
            visible: !progress.hasInfo
            spacing: 10
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "birthday.cake"
                size: 18
                color: tint.color
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 1
                Text {
                    text: qsTr("Your Year")
                    color: tile.WidgetEnvironment.secondary
                    font.pixelSize: WidgetEnvironment.Footnote
                    font.weight: Font.Medium
                }
                Text {
                    text: qsTr("Set your birthday")
                    color: tile.primary
                    font.pixelSize: WidgetEnvironment.Body
                    font.weight: Font.DemiBold
                }
            }
        }
    }

    TapHandler { onTapped: PopoverHost.toggle(root, editor) }

    Component {
        id: editor
        BirthdayEditor { model: progress }
    }
}
