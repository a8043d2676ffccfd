import QtQuick
import "../kit"

TapArea {
    width: 104
    height: 40
    path: ".starButton"

    Pill {
        width: 104
        icon: "star"
        path: ".starText"
    }
    // The star shines before stars that were won come into the total.
    Effect {
        id: shine

        width: 48
        height: 40
        path: ".starReward"
        duration: 500

        Picture {
            anchors.centerIn: parent
            visible: shine.playing
            size: 48
            name: "star"
            scale: 1 + 0.8 * Math.sin(Math.PI * shine.progress)
            opacity: 1 - shine.progress * shine.progress
        }
    }
}
