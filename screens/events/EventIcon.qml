import QtQuick
import Tollbrisk
import "../kit"

SideIcon {
    path: ".button"
    tint: widget.state
    timePath: over ? "" : ".timerText"
    tag: over ? "eventResults" : ""
    badgePath: ".notifyIcon"

    readonly property bool over: phase.state === "over"

    Link {
        id: phase
        path: "@"
    }
    Hand {
        x: 36
        y: 30
        scale: 0.6
        path: ".helpTouche"
    }
}
