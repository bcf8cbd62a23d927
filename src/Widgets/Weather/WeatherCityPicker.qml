import QtQuick
import QtQuick.Controls.Fusion
import QtQuick.Layouts
import Tamsel

// The "Weather city" row: a pick stores the place as typed text; the weather service resolves it.
FormRow {
    id: row
    title: qsTr("Weather city")

    Button {
        id: button
        flat: true
        contentItem: Row {
            spacing: 4
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "location.fill"
                size: 11
                color: FormStyle.accentColor
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: WeatherPrefs.city === "" ? qsTr("Choose a city") : WeatherPrefs.city
                textFormat: Text.PlainText
                font.pixelSize: WidgetEnvironment.Headline
            }
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "chevron.down"
                size: 11
                color: FormStyle.secondaryTextColor
            }
        }
        onClicked: popover.open()

        Popup {
            id: popover
            y: button.height + 4
            padding: 0
            focus: true
            contentItem: Loader {
                active: popover.opened
                sourceComponent: CitySearchPanel {
                    prompt: qsTr("Search for a city")
                    onPicked: (suggestion) => {
                        WeatherPrefs.city = suggestion.full
                        popover.close()
                    }
                }
            }
        }
    }
}
