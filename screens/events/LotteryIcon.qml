import QtQuick
import "../kit"

SideIcon {
    path: ".lotteryButton"
    icon: "events/lottery_drum"
    tint: widget.state || "purple"
    tag: "lotteryTitle"
    badgePath: ".lotteryMark"
}
