import QtQuick
import "../../kit"
import ".."

EventPromotion {
    titleTag: "taskTitle"
    tint: "teal"
    emblem: "tasks/scroll"
    textTag: "taskPromotion"
    timePath: ".eventTimeText"

    Rows {
        path: ".mainRewards"
        columns: 0
        spacing: 14

        RewardTile {
            size: 120
            path: "."
            iconPath: ".icon"
            textPath: ".text"
            tint: ["blue", "purple", "gold"][rowIndex % 3]
        }
    }
    LotteryTerms {
        path: ".moneyBox"
    }
}
