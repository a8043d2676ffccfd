import QtQuick
import "../../kit"

RewardPopup {
    titleTag: "eventOver"
    icon: "coin_pile"
    textPath: ".endRewardText"

    Body {
        light: true
        path: ".endRankText"
    }
    BigButton {
        path: "@.close"
        tag: "collect"
    }
}
