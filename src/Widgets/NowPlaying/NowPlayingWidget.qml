import QtQuick
import Tamsel

// The current track of the media players: artwork, title, artist, progress and the transport
// buttons.
Tile {
    id: tile
    readonly property color primary: WidgetEnvironment.primary
    horizontalPadding: 10
    Component.onCompleted: NowPlayingService.start()

    Row {
        spacing: 10

        TrackArtwork {
            anchors.verticalCenter: parent.verticalCenter
            source: NowPlayingService.hasTrack ? NowPlayingService.artwork : ""
        }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: 120
            spacing: 3
            Text {
                objectName: "title"
                width: parent.width
                text: NowPlayingService.hasTrack ? NowPlayingService.title : qsTr("Not Playing")
                textFormat: Text.PlainText
                color: tile.primary
                font.pixelSize: WidgetEnvironment.Body
                font.weight: Font.DemiBold
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Text {
                objectName: "artist"
                width: parent.width
                text: NowPlayingService.hasTrack ? NowPlayingService.artist : qsTr("Music player or Spotify")
                textFormat: Text.PlainText
                color: tile.WidgetEnvironment.secondary
                font.pixelSize: WidgetEnvironment.Footnote
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            TrackProgressBar {
                id: progress
                objectName: "progress"
                width: parent.width
                height: 3
                value: NowPlayingService.progress
            }
        }

        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            TrackControlButton {
                anchors.verticalCenter: parent.verticalCenter
                symbol: "backward.fill"
                onAction: NowPlayingService.previous()
            }
            TrackControlButton {
                objectName: "playPause"
                anchors.verticalCenter: parent.verticalCenter
                symbol: NowPlayingService.playing ? "pause.fill" : "play.fill"
                prominent: true
                onAction: NowPlayingService.playPause()
            }
            TrackControlButton {
                anchors.verticalCenter: parent.verticalCenter
                symbol: "forward.fill"
                onAction: NowPlayingService.next()
            }
        }
    }
}
