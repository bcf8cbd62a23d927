import QtQuick
import QtQuick.Controls.Fusion
import QtQuick.Layouts
import Tamsel

// A settings form in the grouped style: titled sections stacked in a scrolling column.
ScrollView {
    id: page
    default property alias sections: column.data
    contentWidth: availableWidth
    clip: true

    ColumnLayout {
        id: column
        x: 20
        width: page.availableWidth - 40
        spacing: 18

        Item { Layout.preferredHeight: 2 }
    }
}
