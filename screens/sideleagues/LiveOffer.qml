import QtQuick
import Tollbrisk
import "../kit"

Dialog {
    titleTag: "liveLeadTitle"
    tint: "red"

    Emblem {
        name: "trophy"
    }
    Body {
        tag: "liveLeadText"
    }
    BigButton {
        path: ".watchButton"
        icon: "token"
        tint: "gold"
    }
}
