import QtQuick
import "../../kit"

// A number with its icon and its name.
Card {
    id: root

    property alias path: figure.path
    property alias icon: picture.name
    property alias tag: label.tag

    width: 134
    height: 112
    tint: "purple"

    Picture {
        id: picture
        x: 27
        y: 6
        width: 80
        height: 42
    }
    Figure {
        id: figure
        x: 6
        y: 46
        width: 122
        height: 32
        size: 21
    }
    Caption {
        id: label
        x: 6
        y: 76
        width: 122
        height: 24
        size: 13
    }
}
