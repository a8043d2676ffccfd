import QtQuick
import Tollbrisk
import "../../kit"

SideIcon {
    path: ".iconButton"
    icon: "way/emblem"
    tint: widget.state === "running" ? "orange" : "night"
    timePath: ".timerText"
    badgePath: ".notification"
}
