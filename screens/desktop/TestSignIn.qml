import QtQuick
import "../kit"

Dialog {
    titleTag: "testSignInTitle"
    tint: "night"

    Picture {
        size: 90
        name: "icon/key"
    }
    Body {
        tag: "testSignInText"
    }
    Input {
        width: 400
        path: ".addressInput"
        tag: "accountEmail"
        maximumLength: 80
    }
    Stack {
        path: ".addressError"

        Body {
            size: 18
            color: "#d0281e"
            tag: "accountEmailWrong"
        }
    }
    BigButton {
        width: 300
        tag: "accountLogin"
        path: ".continueButton"
    }
}
