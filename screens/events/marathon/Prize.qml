import QtQuick
import Tollbrisk
import "../../kit"

// One of the two prizes, with the share of the sales that it gains.
Section {
    id: root

    property alias tag: title.tag
    property alias icon: picture.name
    property alias tint: card.tint

    width: 246
    height: 150

    Card {
        id: card
        anchors.fill: parent
        radius: 22
        Scope.path: root.widget.fullPath

        Rays {
            anchors.centerIn: picture
            width: 140
        }
        Picture {
            id: picture
            anchors.horizontalCenter: parent.horizontalCenter
            y: 32
            size: 72
        }
        Caption {
            id: title
            x: 10
            y: 3
            width: root.width - 20
            height: 32
        }
        Figure {
            x: 8
            y: 102
            width: root.width - 16
            height: 38
            path: ".amountText"
            size: 24
        }
        Chip {
            anchors.right: parent.right
            anchors.rightMargin: 5
            y: 74
            width: icon ? 86 : 70
            height: 26
            path: ".factorText"
            icon: root.widget.state === "locked" ? "lock" : ""
        }
    }
}
