import QtQuick
import ".."
import "../../kit"

Dialog {
    titleTag: "inviteEnter"
    tint: "blue"
    frameWidth: 460

    Emblem {
        name: "social/friends"
    }
    Body {
        tag: "inviteEnterText"
    }
    Input {
        path: ".inviteCode"
        tag: "inviteCodeHint"
        maximumLength: 18
        inputMethodHints: Qt.ImhDigitsOnly
    }
    Body {
        path: ".errorInput"
        color: Theme.tones("red").dark
    }
    BigButton {
        path: ".checkButton"
        tag: "send"
    }
}
