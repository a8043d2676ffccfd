import QtQuick
import "../kit"

Dialog {
    titleTag: "quitTitle"
    frameWidth: 470

    Picture {
        size: 150
        name: "slot/logo"
    }
    Body {
        tag: "quitText"
    }
    Line {
        BigButton {
            width: 180
            path: ".quitButton"
            tag: "quitLeave"
            tint: "red"
        }
        BigButton {
            width: 180
            path: ".stayButton"
            tag: "quitStay"
        }
    }
}
