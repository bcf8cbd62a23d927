import QtQuick
import Tamsel

// One unfinished project per tile (the page-th one), or a prompt when none is left to show;
// a click opens the editor of all projects.
Item {
    id: root
    readonly property Component popover: editor
    property int page: 0
    implicitWidth: tile.implicitWidth
    implicitHeight: tile.implicitHeight

    ProjectsTile { id: project; page: root.page }

    TapHandler { onTapped: PopoverHost.toggle(root, editor) }

    Tile {
        id: tile
        readonly property color primary: WidgetEnvironment.primary
        anchors.fill: parent
        horizontalPadding: 12

        ProjectRow {
            visible: project.hasProject
            width: 200
            project: project
        }
        Row {
            visible: !project.hasProject
            spacing: 10
            AccentTinted { id: tint; fallback: AppColors.green }
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "flag.checkered"
                size: 18
                color: tint.color
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 1
                Text {
                    text: qsTr("Projects")
                    color: tile.WidgetEnvironment.secondary
                    font.pixelSize: WidgetEnvironment.Footnote
                    font.weight: Font.Medium
                }
                Text {
                    objectName: "fallbackLine"
                    text: project.fallbackLine
                    textFormat: Text.PlainText
                    color: tile.primary
                    font.pixelSize: WidgetEnvironment.Body
                    font.weight: Font.DemiBold
                }
            }
        }
    }
    HelpText { text: qsTr("Your projects — click to update progress and next steps") }

    Component {
        id: editor
        Loader { source: "ProjectsEditor.qml" }
    }
}
