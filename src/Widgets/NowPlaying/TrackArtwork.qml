import QtQuick
import Tamsel

// The track's artwork over a pink-to-purple plate with a note; the plate shows while the
// artwork loads and wherever there is none. The artwork arrives with its corners already
// rounded, so nothing here needs a mask.
Item {
    id: artwork

    property string source
    readonly property real radius: 9

    implicitWidth: 44
    implicitHeight: 44

    Canvas {
        id: plate
        anchors.fill: parent
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            const r = artwork.radius
            ctx.beginPath()
            ctx.roundedRect(0, 0, width, height, r, r)
            const gradient = ctx.createLinearGradient(0, 0, width, height)
            gradient.addColorStop(0, AppColors.pink)
            gradient.addColorStop(1, AppColors.purple)
            ctx.fillStyle = gradient
            ctx.fill()
        }
    }
    SymbolIcon {
        anchors.centerIn: parent
        name: "music.note"
        size: 18
        font.weight: Font.DemiBold
        color: Qt.rgba(1, 1, 1, 0.9)
    }
    Image {
        objectName: "artworkImage"
        anchors.fill: parent
        visible: artwork.source !== ""
        source: artwork.source
        fillMode: Image.PreserveAspectCrop
        smooth: true
        asynchronous: true
    }
}
