import QtQuick
import Tollbrisk
import "../kit"

SideIcon {
    path: ".iconButton"
    icon: emblem.picture
    tint: door.state === "coming" ? "grey" : emblem.state
    timePath: door.state === "ended" ? "" : ".timerText"
    tag: door.state === "ended" ? "leagueResults" : ""

    Link {
        id: door
        path: "@"
    }
    Link {
        id: emblem
        path: ".emblem"
    }
    Picture {
        x: 46
        size: 26
        visible: door.state !== "running"
        name: door.state === "coming" ? "lock" : "icon/finish"
    }
}
