import QtQuick

// One character of the flip clock; a new character rolls in from below, the old one out above.
Item {
    id: root
    property string character
    property font font
    property color color
    property string _shown

    implicitWidth: Math.max(incoming.implicitWidth, outgoing.visible ? outgoing.implicitWidth : 0)
    implicitHeight: incoming.implicitHeight
    clip: true

    Text {
        id: outgoing
        visible: roll.running
        font: root.font
        color: root.color
        anchors.horizontalCenter: parent.horizontalCenter
    }
    Text {
        id: incoming
        text: root._shown
        textFormat: Text.PlainText
        font: root.font
        color: root.color
        anchors.horizontalCenter: parent.horizontalCenter
    }

    onCharacterChanged: {
        if (_shown === "" || _shown === character) {
            _shown = character
            return
        }
        outgoing.text = _shown
        _shown = character
        roll.restart()
    }
    Component.onCompleted: _shown = character

    ParallelAnimation {
        id: roll
        NumberAnimation { target: incoming; property: "y"; from: root.height; to: 0; duration: 400; easing.type: Easing.OutCubic }
        NumberAnimation { target: outgoing; property: "y"; from: 0; to: -root.height; duration: 400; easing.type: Easing.OutCubic }
        NumberAnimation { target: incoming; property: "opacity"; from: 0; to: 1; duration: 400; easing.type: Easing.OutCubic }
        NumberAnimation { target: outgoing; property: "opacity"; from: 1; to: 0; duration: 400; easing.type: Easing.OutCubic }
    }
}
