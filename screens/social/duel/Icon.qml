import QtQuick
import Tollbrisk
import "../../kit"

SideIcon {
    path: ".iconButton"
    icon: "duel/swords"
    tint: "orange"
    timePath: ".timerText"

    Link {
        id: standing
        path: ".duelIconNotify"
    }
    Badge {
        y: -1
        scale: 0.75
        tint: standing.state === "ahead" ? "green" : "red"
        text: " "
    }
}
