import QtQuick
import QtQuick.Controls.Fusion

// An entry field without a frame, for text that reads as part of the card it sits on.
TextField {
    background: Item { }
    leftPadding: 0
    rightPadding: 0
    topPadding: 2
    bottomPadding: 2
}
