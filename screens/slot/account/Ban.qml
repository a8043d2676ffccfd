import QtQuick
import "../../kit"

Dialog {
    titleTag: "loaderBanTitle"
    tint: "night"
    closable: false

    Picture {
        size: 120
        name: "lock"
    }
    Body {
        path: ".banTextAdmin"
        tag: "loaderBanText"
    }
    Body {
        path: ".banTextDeleteRequest"
        tag: "banTextDeleteRequest"
    }
    Body {
        path: ".banMessageText"
        color: Theme.tones("red").main
    }
    Inset {
        width: 410
        height: 48

        Body {
            anchors.fill: parent
            anchors.margins: 8
            path: ".idText2"
            wrap: false
            size: 18
        }
    }
    BigButton {
        width: 412
        height: 58
        path: ".mailButton"
        tag: "settingMail"
        icon: "social/letter"
        tint: "blue"
    }
    Line {
        BigButton {
            width: 200
            height: 58
            path: ".retryButton"
            tag: "retry"
            icon: "icon/refresh"
            tint: "green"
        }
        BigButton {
            width: 200
            height: 58
            path: ".quitButton"
            tag: "quitLeave"
            icon: "icon/door"
            tint: "red"
        }
    }
}
