import QtQuick
import Tollbrisk
import "../kit"

Dialog {
    titleTag: "sideLeaveTitle"
    tint: look.tint
    overlay: LeagueLook {
        id: look
    }

    Emblem {
        name: look.currencyIcon
        size: 120
    }
    Body {
        tag: "sideLeaveText"
    }
    Line {
        BigButton {
            width: 196
            path: ".leaveButton"
            tag: "sideLeave"
            tint: "red"
        }
        BigButton {
            width: 196
            path: ".keepPlayingButton"
            tag: "sideKeepPlaying"
        }
    }
}
