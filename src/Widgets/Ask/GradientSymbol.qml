import QtQuick
import Tamsel

// A system symbol filled with a diagonal gradient, top-leading to bottom-trailing. Drawn on a
// canvas, which every scene graph backend renders.
Canvas {
    id: symbol

    property string name
    property real size: 20
    property var colors: [AppColors.purple, AppColors.pink, AppColors.orange]

    implicitWidth: size
    implicitHeight: size
    onNameChanged: requestPaint()
    onColorsChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        const gradient = ctx.createLinearGradient(0, 0, width, height)
        for (let i = 0; i < colors.length; ++i)
            gradient.addColorStop(i / Math.max(1, colors.length - 1), colors[i])
        ctx.fillStyle = gradient
        ctx.font = Math.round(size) + "px \"" + Symbols.fontFamily + "\""
        ctx.textAlign = "center"
        ctx.textBaseline = "middle"
        ctx.fillText(Symbols.glyph(name), width / 2, height / 2)
    }
}
