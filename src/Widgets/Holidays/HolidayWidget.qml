import QtQuick
import Tamsel

// The next public holiday where the user lives; a click lists the next ones.
PopoverTile {
    id: root
    popover: panel

    // Every showing asks; the service decides whether to download.
    Component.onCompleted: HolidayService.refresh()
    onVisibleChanged: if (visible) HolidayService.refresh()

    help: qsTr("The next public holiday where you live · click for the next ones")

    AccentTinted { id: tint; fallback: AppColors.orange }
    SymbolIcon {
        anchors.verticalCenter: parent.verticalCenter
        name: "party.popper"
        size: 22
        color: tint.color
    }
    Column {
        anchors.verticalCenter: parent.verticalCenter
        spacing: 1
        Text {
            objectName: "name"
            visible: HolidayService.hasNext
            width: Math.min(implicitWidth, 160)
            text: HolidayService.nextName
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            color: root.primary
            font.pixelSize: WidgetEnvironment.Headline
            font.weight: Font.DemiBold
        }
        Text {
            objectName: "when"
            visible: HolidayService.hasNext
            text: HolidayService.nextWhen
            textFormat: Text.PlainText
            color: root.secondary
            font.pixelSize: WidgetEnvironment.Footnote
            font.weight: Font.Medium
        }
        Text {
            objectName: "status"
            visible: !HolidayService.hasNext
            text: HolidayService.status
            textFormat: Text.PlainText
            color: root.secondary
            font.pixelSize: WidgetEnvironment.Body
        }
    }

    Component {
        id: panel
        Loader { source: "HolidayPanel.qml" }
    }
}
