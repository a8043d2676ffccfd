import QtQuick
import "../../kit"

Dialog {
    titleTag: "lockedTitle"
    tint: "night"
    closable: false

    Halo {
        floats: true
        name: "account/devices"
    }
    Body {
        tag: "lockedText"
    }
    Line {
        BigButton {
            width: 230
            path: ".playHereButton"
            tag: "lockedPlayHere"
        }
        BigButton {
            width: 170
            path: ".quitButton"
            tag: "quitLeave"
            tint: "red"
        }
    }
}
