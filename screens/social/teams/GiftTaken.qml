import QtQuick
import "../../kit"

RewardPopup {
    iconPath: ".giftFadeImage"
    textPath: ".giftAmountText"

    BigButton {
        path: "@.close"
        tag: "ok"
    }
}
