import QtQuick
import Tollbrisk
import "../kit"

SideIcon {
    path: ".iconButton"
    icon: look.emblem
    tint: look.tint
    timePath: ".iconTimerText"
    badgePath: ".notifyObject"

    LeagueLook {
        id: look
    }
    Picture {
        x: 46
        y: 32
        size: 26
        name: "lock"
        visible: parent.widget.state === "waiting"
    }
}
