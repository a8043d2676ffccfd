import QtQuick
import Tollbrisk

// Makes the screens that other classes show in a dock, as children of its own parent: put it in a Column for a
// column of icons, or in a plain item for a page. Each has the size that its layout gives it.
Repeater {
    id: dock

    property alias path: link.path
    readonly property Link link: Link {
        id: link
    }

    model: DockModel {
        path: link.fullPath
    }

    Loader {
        required property string screen
        required property string scope
        required property url layout

        Scope.path: scope
        Scope.screen: screen
        source: layout
    }
}
