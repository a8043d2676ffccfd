import QtQuick
import "../../kit"

// A number under its icon and name.
Card {
    property alias icon: picture.name
    property alias tag: name.tag
    property alias path: figure.path

    width: 134
    height: 100

    Picture {
        id: picture
        anchors.horizontalCenter: parent.horizontalCenter
        y: 4
        size: 42
    }
    Figure {
        id: figure
        x: 6
        y: 42
        width: 122
        height: 32
        size: 20
    }
    Body {
        id: name
        x: 6
        y: 70
        width: 122
        height: 22
        size: 14
        wrap: false
    }
}
