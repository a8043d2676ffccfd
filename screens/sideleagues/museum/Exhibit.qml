import QtQuick
import Tollbrisk
import "../../kit"

// A showcase with its prize and points, or a bare stand, centred on (x, y). It lights up when the hand stops at it.
Section {
    id: root

    readonly property bool lit: widget.state === "selected"
    readonly property bool bare: prize.shownName === ""

    path: "."
    z: lit ? 1 : 0
    scale: lit ? 1.15 : 1

    Rays {
        anchors.centerIn: parent
        width: 210
        visible: root.lit && !root.bare
    }
    Picture {
        anchors.centerIn: parent
        size: root.bare ? 48 : 104
        name: root.bare ? "museum/stand" : "museum/showcase"
        opacity: root.bare && !root.lit ? 0.55 : 1
    }
    Picture {
        id: prize

        x: -29
        y: -35
        size: 58
        path: ".slotRewardSprite"
    }
    Amount {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 35
        visible: !root.bare
        maxWidth: 68
        size: 15
        icon: "museum/antique"
        path: ".slotScoreText"
    }
    Behavior on scale  {
        NumberAnimation {
            duration: 260
            easing.type: Easing.OutBack
        }
    }
}
