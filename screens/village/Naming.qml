import QtQuick
import Tollbrisk
import "../kit"

Dialog {
    titleTag: "villageNamingTitle"
    tint: "teal"

    Body {
        tag: "villageNamingText"
    }
    Line {
        spacing: 22

        IconButton {
            path: ".preButton"
            icon: "arrow"
            flipped: !App.rightToLeft
        }
        Avatar {
            path: ".avatarObject"
            size: 140
        }
        IconButton {
            path: ".nextButton"
            icon: "arrow"
            flipped: App.rightToLeft
        }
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
