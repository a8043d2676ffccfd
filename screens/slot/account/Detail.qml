import QtQuick
import "../../kit"

// A line of the account panel: what it is, and its value.
Line {
    id: root

    property alias tag: name.tag

    Body {
        id: name
        width: 120
        height: 34
        size: 18
        align: Qt.AlignLeft
        opacity: 0.7
    }
    Body {
        width: 252
        height: 34
        size: 19
        wrap: false
        align: Qt.AlignRight
        path: root.path
    }
}
