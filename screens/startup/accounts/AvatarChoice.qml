import QtQuick
import "../../kit"
import "../../slot/account"

Dialog {
    titleTag: "accountAvatar"
    tint: "teal"

    AvatarStepper {
        size: 190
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
