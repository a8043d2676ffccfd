import QtQuick
import ".."
import "../../kit"

Dialog {
    titleTag: "menuGiftCode"
    tint: "pink"

    Emblem {
        name: "gift"
    }
    Body {
        tag: "giftCodeText"
    }
    Input {
        path: ".giftCodeInput"
        tag: "menuGiftCode"
        maximumLength: 40
    }
    BigButton {
        path: ".sendButton"
        tag: "giftCodeRedeem"
    }
}
