import QtQuick
import Tollbrisk
import "../kit"

// A stage with the wheel that is spun for tokens.
Sheet {
    titleTag: "tokenWheelTitle"
    tint: "teal"
    ribbonTint: "teal"
    backdrop: "wheel/stage"

    Rays {
        anchors.centerIn: wheel
        width: 620
        opacity: 0.6
    }
    Picture {
        x: 70
        y: 410
        width: 400
        height: 240
        name: "wheel/stand"
    }
    PrizeWheel {
        id: wheel
        x: 30
        y: 82
        size: 480
        hubIcon: "token"
        tints: ["teal", "purple", "orange", "blue", "pink", "green"]
    }
    Pill {
        x: 175
        width: 190
        height: 44
        icon: "token"
        path: ".tokenCountText"
        plusPath: ".plusButton"
    }
    Banner {
        y: 275
        path: ".rewardFade"
        iconPath: ".reward.icon"
        textPath: ".reward.text"
    }
    Line {
        x: 22
        y: 672
        spacing: 4
        LayoutMirroring.enabled: false

        IconButton {
            path: ".decreaseButton"
            icon: "arrow"
            flipped: true
        }
        Inset {
            width: 116
            height: 62
            dark: true

            Amount {
                anchors.centerIn: parent
                maxWidth: 108
                size: 23
                icon: "token"
                path: ".tokenModeText"
            }
        }
        IconButton {
            path: ".increaseButton"
            icon: "arrow"
        }
    }
    BigButton {
        id: spin
        x: 280
        y: 660
        width: 238
        height: 86
        path: ".tokenWheelButton"
        tag: widget.state === "automatic" ? "spinStop" : "spin"
        tint: widget.state === "automatic" ? "red" : "green"
    }
    Caption {
        x: spin.x
        y: 748
        width: spin.width
        height: 26
        size: 14
        tag: "spinHold"
    }
    WheelFactors {
        x: 108
        y: 788
    }
}
