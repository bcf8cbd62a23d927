import QtQuick
import Tamsel

// The newest photos one at a time, moving on every four seconds; a prompt while there are none
// or the folder cannot be read.
Item {
    id: root
    implicitWidth: tile.implicitWidth
    implicitHeight: tile.implicitHeight

    property int index: RecentPhotos.indexNow()
    readonly property var item: RecentPhotos.count > 0 ? RecentPhotos.items[Math.min(root.index, RecentPhotos.count - 1)] : null

    Component.onCompleted: RecentPhotos.start()
    onVisibleChanged: if (visible) RecentPhotos.start()

    Connections {
        target: RecentPhotos
        function onItemsChanged() { root.index = RecentPhotos.indexNow() }
    }
    Timer {
        interval: 4000
        repeat: true
        running: RecentPhotos.count > 1
        onTriggered: root.index = RecentPhotos.indexNow()
    }

    Tile {
        id: tile
        readonly property color primary: WidgetEnvironment.primary
        readonly property color secondary: WidgetEnvironment.secondary
        anchors.fill: parent
        horizontalPadding: 8

        // The prompt: no access, or nothing to show yet.
        Row {
            visible: root.item === null
            spacing: 10
            AccentTinted { id: tint; fallback: AppColors.pink }
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "photo.on.rectangle"
                size: 20
                color: tint.color
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 1
                Text {
                    text: RecentPhotos.access === RecentPhotos.Denied ? qsTr("Can't read Pictures") : qsTr("Recent Photos")
                    color: tile.secondary
                    font.pixelSize: WidgetEnvironment.Footnote
                    font.weight: Font.Medium
                }
                Text {
                    readonly property bool hasAction: RecentPhotos.access !== RecentPhotos.Granted
                    text: RecentPhotos.access === RecentPhotos.Denied ? qsTr("Show in Folder")
                          : RecentPhotos.access === RecentPhotos.Unknown ? qsTr("Show My Photos")
                          : qsTr("No photos yet")
                    color: hasAction ? WidgetEnvironment.tint : tile.primary
                    font.pixelSize: WidgetEnvironment.Body
                    font.weight: Font.DemiBold
                    TapHandler {
                        enabled: parent.hasAction
                        onTapped: RecentPhotos.access === RecentPhotos.Denied ? RecentPhotos.openSettings()
                                                                              : RecentPhotos.requestAccess()
                    }
                }
            }
        }

        // The carousel.
        Row {
            visible: root.item !== null
            spacing: 10
            PhotoThumbnail {
                id: thumb
                anchors.verticalCenter: parent.verticalCenter
                width: 76
                height: 52
                radius: 9
                // The first photo shows at once; later ones cross-fade.
                image: root.item ? root.item.image : null
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 1
                Text {
                    text: qsTr("Recent Photos")
                    color: tile.secondary
                    font.pixelSize: WidgetEnvironment.Footnote
                    font.weight: Font.Medium
                }
                Text {
                    visible: root.item !== null && root.item.date !== ""
                    text: root.item ? root.item.date : ""
                    textFormat: Text.PlainText
                    color: tile.primary
                    font.pixelSize: WidgetEnvironment.Body
                    font.weight: Font.DemiBold
                }
                Text {
                    objectName: "counter"
                    //: %1 is the photo's number, %2 how many photos there are.
                    text: qsTr("%1 of %2").arg(Math.min(root.index, RecentPhotos.count - 1) + 1).arg(RecentPhotos.count)
                    textFormat: Text.PlainText
                    color: tile.secondary
                    font.pixelSize: WidgetEnvironment.Caption
                }
            }
        }
    }
    TapHandler {
        enabled: root.item !== null
        onTapped: RecentPhotos.openLibrary()
    }
    HelpText { text: root.item !== null ? qsTr("Your latest photos — click to open the Pictures folder") : "" }
}
