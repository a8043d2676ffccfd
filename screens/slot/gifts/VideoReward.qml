import QtQuick
import "../../kit"

RewardPopup {
    iconPath: ".prizeIcon"
    textPath: ".rewardCountText"

    Caption {
        path: ".rewardDesText"
        size: 24
    }
    BigButton {
        path: "@.close"
        tag: "collect"
    }
}
