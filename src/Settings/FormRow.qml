import QtQuick
import QtQuick.Controls.Fusion
import QtQuick.Layouts
import Tamsel

// One row of a form section: a title with an optional explanation under it, and the control
// at the trailing edge. Without a title the content takes the whole row.
Item {
    id: row
    property string title
    property string explanation
    property bool topDivider: false
    default property alias content: trailing.data
    property alias contentItem: trailing

    Layout.fillWidth: true
    implicitHeight: Math.max(labels.implicitHeight, trailing.implicitHeight) + 16

    Rectangle {
        visible: row.topDivider
        width: parent.width
        height: 1
        color: FormStyle.separatorColor
    }

    ColumnLayout {
        id: labels
        visible: row.title !== ""
        anchors.left: parent.left
        anchors.right: trailing.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        Label {
            Layout.fillWidth: true
            text: row.title
            textFormat: Text.PlainText
            font.pixelSize: WidgetEnvironment.Headline
            color: FormStyle.textColor
            wrapMode: Text.Wrap
        }
        Label {
            Layout.fillWidth: true
            visible: row.explanation !== ""
            text: row.explanation
            textFormat: Text.PlainText
            font.pixelSize: WidgetEnvironment.Footnote
            color: FormStyle.secondaryTextColor
            wrapMode: Text.Wrap
        }
    }

    RowLayout {
        id: trailing
        anchors.right: parent.right
        anchors.left: row.title === "" ? parent.left : undefined
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
    }
}
