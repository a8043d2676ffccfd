import QtQuick
import Tollbrisk
import "../kit"

// The button of a move, in the middle of a GameScreen's bottom bar. It is grey during a move.
BigButton {
    x: 156
    y: 652
    width: 228
    height: 94
    tag: "spin"
    tint: game.state === "busy" ? "grey" : "green"

    Link {
        id: game
        path: "@"
    }
}
