import QtQuick
import Tollbrisk
import "../kit"

TapArea {
    id: root

    readonly property bool sunk: down || widget.state !== "ready"

    width: 230
    height: 120
    sinks: false
    path: "SpinTurn.spinButton"

    Picture {
        width: 230
        height: 120
        name: root.sunk ? "slot/spin_button_down" : "slot/spin_button"
    }
    Column {
        x: 25
        y: (root.sunk ? 28 : 14) + (hint.visible ? -4 : 2)
        spacing: -6
        opacity: root.widget.state === "spinning" ? 0.55 : 1

        Title {
            width: 180
            height: 54
            size: 36
            path: "SpinTurn.spinText"
        }
        Caption {
            id: hint
            width: 180
            height: 18
            size: 11
            path: "SpinTurn.holdHint"
            tag: "spinHold"
        }
    }
    Hand {
        x: 186
        y: 52
        path: "SpinTurn.spinTouchHelp"
    }
}
