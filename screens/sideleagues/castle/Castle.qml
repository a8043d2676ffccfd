import QtQuick
import "../../kit"
import ".."
import "../ring"

// A knight's round of the walls, with the dragon's keep inside the moat.
GameScreen {
    id: root

    bannerY: ring.clearY

    Picture {
        x: 40
        y: 56
        width: 460
        height: 548
        name: "castle/court"
    }
    Emblem {
        x: 158
        y: 162
        size: 224
        name: root.look.emblem
    }
    Ring {
        id: ring

        x: 94
        y: 108
        width: 352
        height: 440
        piece: "castle/knight"
        kinds: ({
                "empty": ["shield", "#c4bcd8"],
                "dragon": ["castle/dragon", "red"],
                "dice": ["castle/dice", "blue"]
            })
    }
    ThrownDie {
        x: 228
        y: 392
        rest: -8
        path: ".die"
        face: "ring/die6"
    }
    Track {
    }
    ResetButton {
    }
    PlayButton {
        path: ".rollButton"
        tag: "diceRoll"
        icon: root.look.currencyIcon
    }
}
