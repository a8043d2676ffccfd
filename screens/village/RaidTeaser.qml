import QtQuick
import "../kit"

// Whom the next raid will visit, and what is buried there.
Item {
    width: 300
    height: 50

    Card {
        y: 3
        width: 300
        height: 46
        tint: "night"
        radius: 20
    }
    Avatar {
        id: face
        anchors.left: parent.left
        size: 50
        path: ".villageAvatar"
    }
    Caption {
        anchors.left: face.right
        anchors.leftMargin: 6
        y: 5
        width: 100
        height: 18
        size: 11
        color: Theme.gold
        align: Qt.AlignLeft
        tag: "raidNext"
    }
    Caption {
        anchors.left: face.right
        anchors.leftMargin: 6
        y: 20
        width: 100
        height: 24
        size: 15
        align: Qt.AlignLeft
        path: ".villageNameText"
    }
    Amount {
        anchors.right: parent.right
        anchors.rightMargin: 10
        y: 24 - height / 2
        size: 17
        maxWidth: 132
        icon: "raid"
        path: ".villageCoinText"
    }
    Chip {
        anchors.right: parent.right
        anchors.rightMargin: -14
        y: 38
        width: 90
        height: 20
        icon: ""
        path: ".villageModeText"
    }
}
