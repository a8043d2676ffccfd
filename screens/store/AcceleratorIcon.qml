import QtQuick
import "../kit"

SideIcon {
    path: ".openButton"
    icon: "offer/rocket"
    tint: "blue"
    timePath: ".timerText"
}
