import QtQuick
import QtQuick.Controls.Fusion
import Tamsel

// The catalogue: one section per category, each a grid of live previews. Every cell is built
// once; the filters only show and hide cells, so typing in the search never rebuilds a widget.
Item {
    id: grid

    property string query: ""
    // A category's raw value; empty for all.
    property string category: ""
    property int columns: 3
    // Colour scheme of the content.
    property bool dark: true

    readonly property color primary: dark ? "white" : "black"
    readonly property color secondary: dark ? Qt.rgba(1, 1, 1, 0.55) : Qt.rgba(0, 0, 0, 0.5)
    readonly property color accent: WidgetGalleryController.accentColor
    readonly property real cellWidth: Math.max(0, (width - (columns - 1) * 14) / columns)
    readonly property alias kinds: filter.kinds

    implicitWidth: 600
    implicitHeight: stack.implicitHeight

    // What the previews read, as on the bar: the tile width cap, the widget tint and the accent.
    WidgetEnvironment.tileMaxWidth: 340
    WidgetEnvironment.widgetTint: BarRules.colorOrNone(Preferences.widgetTint)
    WidgetEnvironment.tint: accent
    WidgetEnvironment.darkScheme: dark

    WidgetGalleryFilter {
        id: filter
        query: grid.query
        category: grid.category
        columns: grid.columns
    }

    component GalleryCell: Item {
        id: cell
        required property string kind
        required property string title
        readonly property bool onBar: Preferences.enabledWidgetNames.indexOf(kind) >= 0

        objectName: "cell:" + kind
        width: grid.cellWidth
        height: cellStack.implicitHeight + 20

        Rectangle {
            anchors.fill: parent
            radius: 18
            color: Qt.alpha(grid.primary, area.containsMouse ? 0.08 : 0.03)
            border.width: 1.5
            border.color: cell.onBar ? Qt.alpha(AppColors.ok, 0.55) : "transparent"
            antialiasing: true
            Behavior on color { ColorAnimation { duration: 150; easing.type: Easing.OutQuad } }
            Behavior on border.color { ColorAnimation { duration: 150; easing.type: Easing.OutQuad } }
        }

        Column {
            id: cellStack
            x: 10
            y: 10
            width: parent.width - 20
            spacing: 8

            Item {
                width: parent.width
                height: 64
                // The kind's real bar widget; it takes no input here.
                // A tile wider than the card (the agenda, the day plan in a narrow window) is
                // shown smaller rather than spilling over its neighbours.
                WidgetGalleryPreview {
                    id: preview
                    objectName: "preview"
                    anchors.centerIn: parent
                    kind: cell.kind
                    scale: width > parent.width ? parent.width / width : 1
                }
                // The on-bar badge, at the preview's top-trailing corner as drawn, 7 points out.
                Item {
                    x: preview.x + preview.width * (1 + preview.scale) / 2 - width + 7
                    y: preview.y + preview.height * (1 - preview.scale) / 2 - 7
                    width: 20
                    height: 20
                    Rectangle {
                        anchors.centerIn: parent
                        width: 12
                        height: 12
                        radius: 6
                        color: "white"
                    }
                    SymbolIcon {
                        anchors.centerIn: parent
                        name: cell.onBar ? "checkmark.circle.fill" : "plus.circle.fill"
                        size: 20
                        color: cell.onBar ? AppColors.ok : grid.accent
                        style: Text.Raised
                        styleColor: Qt.rgba(0, 0, 0, 0.3)
                        Behavior on color { ColorAnimation { duration: 150; easing.type: Easing.OutQuad } }
                    }
                }
            }

            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                text: cell.title
                textFormat: Text.PlainText
                font.pixelSize: WidgetEnvironment.Body
                font.weight: Font.Medium
                color: cell.onBar ? grid.primary : grid.secondary
            }
        }

        MouseArea {
            id: area
            anchors.fill: parent
            hoverEnabled: true
            onClicked: Preferences.toggleWidgetNamed(cell.kind)
            ToolTip.visible: containsMouse
            ToolTip.delay: 600
            ToolTip.text: cell.onBar ? qsTr("On your bar — click to remove it") : qsTr("Click to add it to your bar")
        }
    }

    Column {
        id: stack
        width: parent.width
        spacing: 26

        Repeater {
            model: filter.catalogue
            delegate: Column {
                id: section
                required property var modelData
                readonly property var shown: filter.sectionState[modelData.category]

                objectName: "section:" + modelData.category
                width: stack.width
                spacing: 12
                visible: shown !== undefined

                Row {
                    spacing: 6
                    SymbolIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: section.modelData.symbol
                        size: 14
                        color: grid.secondary
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: section.modelData.title
                        textFormat: Text.PlainText
                        font.pixelSize: WidgetEnvironment.Headline
                        font.weight: Font.DemiBold
                        color: grid.secondary
                    }
                }

                Grid {
                    columns: grid.columns
                    columnSpacing: 14
                    rowSpacing: 16

                    Repeater {
                        model: section.modelData.cells
                        delegate: GalleryCell {
                            required property var modelData
                            kind: modelData.kind
                            title: modelData.title
                            visible: filter.kinds.indexOf(modelData.kind) >= 0
                        }
                    }
                    // Fillers keep every cell of the last row at the full column width.
                    Repeater {
                        model: section.shown ? section.shown.fillers : 0
                        delegate: Item {
                            width: grid.cellWidth
                            height: 1
                        }
                    }
                }
            }
        }

        Text {
            objectName: "noMatch"
            width: stack.width
            visible: filter.kinds.length === 0
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            //: %1 is the text typed in the search field.
            text: qsTr("No widgets match “%1”.").arg(grid.query)
            textFormat: Text.PlainText
            color: grid.secondary
        }
    }
}
