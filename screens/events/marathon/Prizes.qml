import QtQuick
import "../../kit"

Line {
    id: root

    property real each: 246

    Prize {
        width: root.each
        path: ".topPrize"
        tag: "marathonMainPrize"
        icon: "trophy"
        tint: "red"
    }
    Prize {
        width: root.each
        path: ".secondPrize"
        tag: "lotteryTitle"
        icon: "events/lottery_drum"
        tint: "purple"
    }
}
