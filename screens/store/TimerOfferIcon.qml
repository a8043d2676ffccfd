import QtQuick
import "../kit"

SideIcon {
    path: ".openButton"
    icon: "offer/tag"
    tint: "orange"
    timePath: ".timerText"
}
