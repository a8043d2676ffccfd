import QtQuick
import Tollbrisk
import "../../kit"

// As many stars as the number behind a label.
Row {
    id: root

    property alias path: count.path
    property real size: 24

    spacing: -size * 0.2

    Link {
        id: count
    }
    Repeater {
        model: count.value

        Picture {
            name: "star"
            size: root.size
        }
    }
}
