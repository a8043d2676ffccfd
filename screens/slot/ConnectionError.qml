import QtQuick
import "../kit"

Dialog {
    titleTag: "offlineTitle"
    tint: "red"
    closable: false

    Picture {
        size: 120
        name: "icon/antenna"
    }
    Body {
        tag: "offlineText"
    }
    BigButton {
        width: 260
        path: ".retryButton"
        tag: "retry"
    }
    Line {
        BigButton {
            width: 190
            height: 54
            path: ".restartButton"
            tag: "offlineRestart"
            tint: "blue"
        }
        BigButton {
            width: 190
            height: 54
            path: ".quitButton"
            tag: "quitLeave"
            tint: "red"
        }
    }
}
