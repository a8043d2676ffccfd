import QtQuick
import "../../kit"

Dialog {
    titleTag: "profileReportTitle"
    tint: "red"
    frameWidth: 460

    Picture {
        size: 90
        name: "icon/flag"
    }
    Input {
        path: ".reportInput"
        tag: "profileReportHint"
        maximumLength: 200
    }
    Stack {
        path: ".reportError"

        Body {
            tag: "profileReportShort"
            size: 18
            color: Theme.tones("red").main
        }
    }
    BigButton {
        path: ".reportSendButton"
        tag: "send"
    }
}
