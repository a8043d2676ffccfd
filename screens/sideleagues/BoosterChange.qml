import QtQuick
import Tollbrisk
import "../kit"

Dialog {
    titleTag: "boosterTitle"
    tint: "teal"

    Emblem {
        name: "booster"
    }
    Body {
        tag: "boosterChangeText"
    }
    BigButton {
        path: ".changeButton"
        icon: "token"
        tint: "gold"
    }
}
