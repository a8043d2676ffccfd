import QtQuick
import "../../kit"

Dialog {
    titleTag: "taskSkipTitle"
    tint: "teal"
    frameWidth: 460

    Title {
        width: 380
        path: ".cancelTaskText"
        size: 24
    }
    RewardTile {
        size: 130
        tint: "gold"
        iconPath: ".cancelReward.icon"
        textPath: ".cancelReward.text"
    }
    Body {
        tag: "taskSkipText"
    }
    BigButton {
        width: 260
        path: ".buyButton"
    }
}
