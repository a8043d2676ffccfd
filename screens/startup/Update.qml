import QtQuick
import "../kit"

Stop {
    titleTag: "loaderUpdateTitle"
    textTag: "loaderUpdateText"
    icon: "gift"
    tint: "teal"

    BigButton {
        width: 260
        path: ".updateButton"
        tag: "loaderUpdate"
    }
    BigButton {
        width: 160
        height: 50
        path: ".quitButton"
        tag: "loaderQuit"
        tint: "red"
    }
}
