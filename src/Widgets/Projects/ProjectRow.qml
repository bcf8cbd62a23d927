import QtQuick
import QtQuick.Layouts
import Tamsel

// One project in three lines: name and percentage, its bar, and what comes next.
ColumnLayout {
    id: row
    required property ProjectsTile project
    readonly property color primary: WidgetEnvironment.primary
    readonly property color secondary: WidgetEnvironment.secondary

    spacing: 4

    RowLayout {
        spacing: 6
        Text {
            objectName: "name"
            Layout.fillWidth: true
            text: row.project.name
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            color: row.primary
            font.pixelSize: WidgetEnvironment.Body
            font.weight: Font.DemiBold
        }
        Text {
            objectName: "percent"
            Layout.leftMargin: 4
            text: row.project.percentText
            textFormat: Text.PlainText
            color: row.secondary
            font.pixelSize: WidgetEnvironment.Footnote
            font.weight: Font.DemiBold
        }
    }
    ProgressBar {
        Layout.fillWidth: true
        value: row.project.fraction
        color: row.project.color
    }
    RowLayout {
        spacing: 6
        Text {
            objectName: "next"
            Layout.fillWidth: true
            text: row.project.nextLine
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            color: row.secondary
            font.pixelSize: WidgetEnvironment.Caption
        }
        Text {
            objectName: "steps"
            Layout.leftMargin: 4
            visible: text !== ""
            text: row.project.stepsText
            textFormat: Text.PlainText
            color: row.secondary
            font.pixelSize: WidgetEnvironment.Caption
            font.weight: Font.Medium
        }
    }
}
