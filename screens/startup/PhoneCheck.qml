import QtQuick
import "../kit"

Dialog {
    titleTag: "loaderPhone"
    tint: "teal"

    Picture {
        name: "emoji:📱"
        size: 90
    }
    Input {
        path: ".phoneNumberInput"
        tag: "loaderPhone"
        maximumLength: 20
    }
    Stack {
        path: ".phoneNumberError"

        Body {
            tag: "passError2"
            color: Theme.tones("red").main
        }
    }
    Stack {
        path: ".phoneCorrectPanel"

        Figure {
            path: ".phoneNumberCheck"
        }
        Body {
            tag: "loaderPhoneGood"
        }
    }
    BigButton {
        width: 260
        path: ".checkButton"
        tag: "loaderPhoneCheck"
    }
}
