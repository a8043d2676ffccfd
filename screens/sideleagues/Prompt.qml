import QtQuick
import Tollbrisk
import "../kit"

// Stands in place of the PlayButton in a game that is played by touching the scene. It dims during a move.
Inset {
    property alias tag: label.tag

    x: 156
    y: 668
    width: 228
    height: 66
    dark: true
    opacity: game.state === "busy" ? 0.35 : 1

    Link {
        id: game
        path: "@"
    }
    Title {
        id: label
        anchors.fill: parent
        anchors.margins: 10
        size: 24
    }
    Behavior on opacity  {
        NumberAnimation {
            duration: 200
        }
    }
}
