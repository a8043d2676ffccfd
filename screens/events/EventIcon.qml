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
    // The hand comes from the machine's side, clear of the timer under the icon.
    Hand {
        x: App.rightToLeft ? 62 : 10
        y: 32
        scale: 0.6
        turn: App.rightToLeft ? -90 : 90
        path: ".helpTouche"
    }
}
