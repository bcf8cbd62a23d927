import QtQuick
import Tamsel

// The view of one widget kind, as the dispatch table says; nothing for a kind without one.
Loader {
    id: root
    property string kind
    readonly property var view: WidgetDispatch.view(kind)

    onViewChanged: {
        const source = "" + view.source
        if (source === "")
            root.source = ""
        else
            root.setSource(source, view.properties)
    }
}
