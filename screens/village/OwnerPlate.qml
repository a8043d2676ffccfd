import QtQuick
import "../kit"

// Whose village this is, and which.
Item {
    id: root

    width: 320
    height: 54

    Surface {
        anchors.fill: parent
        anchors.leftMargin: 20
        tint: "wood"
        radius: 18
        lip: 4
    }
    Avatar {
        anchors.left: parent.left
        y: -3
        size: 58
        path: ".villageAvatar"
    }
    Caption {
        anchors.right: parent.right
        anchors.rightMargin: 12
        y: 2
        width: root.width - 76
        height: 27
        path: ".villageNameText"
    }
    Caption {
        anchors.right: parent.right
        anchors.rightMargin: 12
        y: 25
        width: root.width - 76
        height: 23
        size: 13
        color: "#ffe9a0"
        path: ".villageNumberText"
    }
}
