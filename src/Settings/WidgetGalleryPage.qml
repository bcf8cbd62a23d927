import QtQuick
import Tamsel

// The settings window's Widgets page: the gallery in its embedded form.
WidgetGalleryView {
    embedded: true
}
