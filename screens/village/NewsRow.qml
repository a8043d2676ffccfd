import QtQuick
import "../kit"

// One attack on the player's village.
Section {
    id: root

    path: "."
    width: 412
    height: 92

    Card {
        anchors.fill: parent
    }
    Avatar {
        id: face
        anchors.left: parent.left
        anchors.leftMargin: 8
        y: 11
        size: 66
        tint: root.widget.state === "hit" ? "red" : "green"
        path: ".avatar"
    }
    Caption {
        anchors.left: face.right
        anchors.leftMargin: 10
        y: 5
        width: 220
        height: 30
        size: 19
        align: Qt.AlignLeft
        path: ".userNameText"
    }
    Body {
        anchors.left: face.right
        anchors.leftMargin: 10
        y: 59 - height / 2
        width: 226
        size: 15
        align: Qt.AlignLeft
        path: ".newsDescription"
    }
    Picture {
        anchors.horizontalCenter: time.horizontalCenter
        y: 6
        size: 54
        path: ".newsIcon"
    }
    Chip {
        id: time
        anchors.right: parent.right
        anchors.rightMargin: 6
        y: 59
        width: 96
        height: 22
        icon: ""
        path: ".newsTimeText"
    }
}
