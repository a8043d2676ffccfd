import QtQuick
import Tollbrisk
import "../kit"

// The cabinet, with the reels behind its window, the pay-out on its plaque and the elixir on its ledge.
Item {
    width: 440
    height: 520
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    Row {
        x: 52
        y: 150

        Repeater {
            model: 3

            Reel {
                Scope.path: "MachineManager.slotList." + index
            }
        }
    }
    Link {
        path: "MachineManager.slotList"
    }
    Effect {
        id: win

        path: "Payout.winEffect"
        duration: 1100

        Rectangle {
            x: 52
            y: 214
            width: 336
            height: 92
            visible: win.playing
            color: "#60fff080"
            border.color: Theme.gold
            border.width: 4
            opacity: Math.abs(Math.sin(win.progress * Math.PI * 3))
        }
    }
    Picture {
        width: 440
        height: 480
        path: "MachineManager.slotMachin"
    }
    Figure {
        x: 94
        y: 86
        width: 252
        height: 46
        size: 25
        path: "Payout.slotGiftText"
    }
    Bar {
        x: 84
        y: 399
        width: 280
        height: 34
        path: "Wallets.elixirSlider"
        icon: "elixir"
        tint: "purple"
    }
    Chip {
        x: 110
        y: 456
        width: 220
        height: 30
        icon: ""
        path: "ElixirRefill.elixirExtraCountText"
    }
    Item {
        x: 220
        y: 260
        visible: win.playing && win.cue.picture !== ""
        scale: Math.min(1, win.progress * 4) * (1 + win.progress / 3)
        opacity: Math.min(1, 5 * (1 - win.progress))

        Rays {
            anchors.centerIn: parent
        }
        Picture {
            anchors.centerIn: parent
            size: 200
            name: win.cue.picture
        }
    }
}
