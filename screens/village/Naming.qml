import QtQuick
import "../kit"
import "../slot/account"

Dialog {
    titleTag: "villageNamingTitle"
    tint: "teal"

    Body {
        tag: "villageNamingText"
    }
    AvatarStepper {
        size: 140
    }
    Input {
        width: 360
        path: ".nameInput"
        tag: "villageNamingTitle"
        maximumLength: 30
    }
    Body {
        path: ".nameInputError"
        color: "#d0281e"
        size: 18
    }
    BigButton {
        path: ".confirmButton"
        tag: "confirm"
    }
}
