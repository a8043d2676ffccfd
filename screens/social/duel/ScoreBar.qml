import QtQuick
import Tollbrisk
import "../../kit"

// A tug of war between the two scores.
TapArea {
    id: root

    property real share: (one.value + 1) / (one.value + two.value + 2)

    width: 340
    height: 40
    path: ".barButton"

    Link {
        id: one
        path: ".side1.scoreText"
    }
    Link {
        id: two
        path: ".side2.scoreText"
    }
    Link {
        id: first
        path: ".side1"
    }
    Surface {
        x: 18
        y: 5
        width: 304
        height: 30
        radius: 12
        lip: 2
        border: 2
        tint: first.state === "own" ? "red" : "blue"
    }
    Surface {
        id: pull
        anchors.left: parent.left
        anchors.leftMargin: 18
        y: 5
        width: 92 + 120 * root.share
        height: 30
        radius: 12
        lip: 2
        border: 2
        tint: first.state === "own" ? "blue" : "red"
    }
    Picture {
        anchors.horizontalCenter: pull.right
        size: 40
        name: "duel/swords"
    }
    Avatar {
        id: face1
        anchors.left: parent.left
        size: 40
        path: ".side1.avatar"
    }
    Avatar {
        id: face2
        anchors.right: parent.right
        size: 40
        path: ".side2.avatar"
    }
    Caption {
        anchors.left: face1.right
        y: 5
        width: 54
        height: 28
        path: ".side1.scoreText"
    }
    Caption {
        anchors.right: face2.left
        y: 5
        width: 54
        height: 28
        path: ".side2.scoreText"
    }

    Behavior on share  {
        NumberAnimation {
            duration: 500
            easing.type: Easing.OutBack
        }
    }
}
