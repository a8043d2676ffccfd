import QtQuick
import Tollbrisk
import "../../kit"

Dialog {
    titleTag: "accountAvatar"
    tint: "teal"

    Line {
        spacing: 22

        IconButton {
            path: ".preButton"
            icon: "arrow"
            flipped: !App.rightToLeft
        }
        Avatar {
            path: ".avatarObject"
            size: 190
        }
        IconButton {
            path: ".nextButton"
            icon: "arrow"
            flipped: App.rightToLeft
        }
    }
    Body {
        path: ".villageNameText"
        size: 26
    }
    BigButton {
        path: ".chooseButton"
        tag: "confirm"
    }
}
