import QtQuick
import "../kit"

SideIcon {
    path: ".festivalButton"
    icon: "charge"
    tint: "teal"
    timePath: ".timerText"
    badgePath: ".chargeGiftMaxTextIcon"
}
