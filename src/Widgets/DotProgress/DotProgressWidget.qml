import QtQuick
import Tamsel

// How far the year, month or day has run, one dot per week, day or hour.
Tile {
    id: tile
    property string period: "year"
    horizontalPadding: 12

    DotProgressModel { id: progress; period: tile.period }

    DotProgressColumn { model: progress }
}
