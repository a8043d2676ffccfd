import QtQuick
import Tollbrisk
import "../../kit"

// One side of a duel on its banner: blue for the player, red for the opponent.
TapArea {
    id: root

    width: 200
    height: 300
    path: ".profileButton"
    transformOrigin: Item.Top

    Link {
        id: side
        path: "."
    }
    Picture {
        anchors.fill: parent
        name: side.state === "own" ? "duel/banner_blue" : "duel/banner_red"
    }
    Avatar {
        x: 50
        y: 40
        size: 100
        path: ".avatar"
        framePath: ".frame"
    }
    Title {
        x: 30
        y: 150
        width: 140
        height: 36
        size: 20
        path: ".nameText"
    }
    Figure {
        x: 30
        y: 182
        width: 140
        height: 54
        size: 38
        counts: true
        path: ".scoreText"
    }
    Caption {
        x: 40
        y: 232
        width: 120
        height: 24
        size: 14
        path: ".tryText"
    }
    Chip {
        x: 68
        y: 0
        width: 64
        height: 28
        icon: ""
        tag: "duelYou"
        visible: side.state === "own"
    }

    SequentialAnimation on rotation  {
        loops: Animation.Infinite
        running: root.visible

        NumberAnimation {
            to: 1
            duration: 1700
            easing.type: Easing.InOutSine
        }
        NumberAnimation {
            to: -1
            duration: 1700
            easing.type: Easing.InOutSine
        }
    }
}
