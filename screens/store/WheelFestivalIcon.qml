import QtQuick
import "../kit"

SideIcon {
    path: ".openButton"
    icon: "wheel/icon"
    timePath: ".timerText"
    badgePath: ".iconText"
}
