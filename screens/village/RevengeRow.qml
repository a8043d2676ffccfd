import QtQuick
import "../kit"

// A village that the attack can be turned on.
Card {
    id: root

    property string buttonTint: "red"

    width: 412
    height: 80

    Avatar {
        id: face
        anchors.left: parent.left
        anchors.leftMargin: 8
        y: 7
        size: 62
        path: ".avatar"
    }
    Body {
        anchors.left: face.right
        anchors.leftMargin: 10
        anchors.verticalCenter: face.verticalCenter
        width: 170
        align: Qt.AlignLeft
        path: ".villageName"
    }
    BigButton {
        anchors.right: parent.right
        anchors.rightMargin: 8
        y: 9
        width: 146
        height: 56
        path: ".revengeButton"
        tag: "attackButton"
        icon: "attack"
        tint: root.buttonTint
    }
}
