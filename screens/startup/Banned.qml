import QtQuick
import "../kit"

Stop {
    titleTag: "loaderBanTitle"
    textTag: "loaderBanText"
    icon: "lock"
    tint: "night"

    Inset {
        width: 410
        height: 48

        Body {
            anchors.fill: parent
            anchors.margins: 8
            path: ".saveIdeText"
            wrap: false
            size: 18
        }
    }
    Line {
        BigButton {
            width: 200
            path: ".banRetryButton"
            tag: "retry"
        }
        BigButton {
            width: 200
            path: ".banQuitButton"
            tag: "loaderQuit"
            tint: "red"
        }
    }
}
