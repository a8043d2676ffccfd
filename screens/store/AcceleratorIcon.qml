import QtQuick
import "../kit"

SideIcon {
    path: ".openButton"
    icon: "booster"
    tint: "blue"
    timePath: ".timerText"
}
