import QtQuick
import Tollbrisk

// A part of a screen that is there while its panel is shown.
Item {
    property alias path: source.path
    readonly property alias widget: source

    visible: source.shown

    Link {
        id: source
    }
}
