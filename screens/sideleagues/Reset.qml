import QtQuick
import "../kit"

Dialog {
    titleTag: "sideResetTitle"
    tint: look.tint
    overlay: LeagueLook {
        id: look
    }

    Emblem {
        name: "side/restart"
        size: 120
    }
    Body {
        tag: "sideResetText"
    }
    BigButton {
        path: ".resetGameButton"
        icon: "token"
        tint: "gold"
    }
}
