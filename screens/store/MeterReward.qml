import QtQuick
import "../kit"

RewardPopup {
    titleTag: "meterReward"
    iconPath: ".rewardIcon"
    textPath: ".rewardCountText"

    Title {
        path: ".rewardDesText"
    }
    BigButton {
        path: "@.close"
        tag: "collect"
    }
}
