import QtQuick
import "../kit"

RewardPopup {
    icon: "coin_pile"
    textPath: ".rewardText"

    BigButton {
        path: "@.close"
        tag: "collect"
    }
}
