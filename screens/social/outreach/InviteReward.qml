import QtQuick
import "../../kit"

RewardPopup {
    icon: "charge"
    textPath: ".rewardGetText"

    Body {
        tag: "inviteRewardText"
        light: true
    }
    BigButton {
        path: "@.close"
        tag: "collect"
    }
}
