import QtQuick
import "../../kit"
import ".."
import "../ring"

// Stepping stones along the beach of an island, with the hoard in its middle.
GameScreen {
    id: root

    bannerY: ring.clearY

    Picture {
        y: 56
        width: 540
        height: 560
        name: "treasure/island"
    }
    Emblem {
        x: 160
        y: 162
        size: 220
        name: root.look.emblem
    }
    Ring {
        id: ring

        x: 52
        y: 110
        width: 436
        height: 446
        corner: 130
        tileSize: 62
        tileRadius: 28
        piece: "treasure/pirate"
        badgeIcon: root.look.scoreIcon
        kinds: ({
                "empty": ["treasure/shell", "paper"],
                "trap": ["treasure/trap", "night"],
                "heart": ["heart", "teal"]
            })
    }
    ThrownDie {
        x: 184
        y: 394
        size: 76
        rest: -10
        path: ".diceLeft"
        face: "ring/die6"
    }
    ThrownDie {
        x: 280
        y: 398
        size: 76
        from: 90
        rest: 8
        path: ".diceRight"
        face: "ring/die5"
    }
    FloatUp {
        x: 270
        y: 380
        size: 60
        path: ".diceResult"
    }
    Track {
    }
    ResetButton {
    }
    PlayButton {
        path: ".rollButton"
        tag: "diceRoll"
        icon: "treasure/double_six"
    }
}
