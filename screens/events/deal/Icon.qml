import QtQuick
import "../../kit"

SideIcon {
    path: ".iconButton"
    icon: "events/rocket"
    tint: "night"
    timePath: ".timerText"
}
