import QtQuick
import "../../kit"

Dialog {
    titleTag: "marathonDes4"
    tint: "orange"

    Body {
        path: ".rulesText"
        size: 18
    }
    Steps {
        rowsPath: ".milestones"
        headings: ["marathonAllPacks", "marathonMainPrize", "lotteryTitle"]
    }
    Steps {
        rowsPath: ".checkpoints"
        headings: ["marathonOwnPacks", "marathonTimeBonus"]
    }
}
