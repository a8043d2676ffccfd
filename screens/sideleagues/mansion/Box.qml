import QtQuick
import Tollbrisk
import "../../kit"

// A gift box. Its lid flies off, and what it holds rises out of it.
Section {
    id: root

    readonly property bool picked: widget.state === "picked"
    property real opening: widget.state === "covered" ? 0 : 1

    path: "."
    width: 96
    height: 96
    z: picked ? 1 : 0
    scale: picked ? 1.3 : 1

    Picture {
        anchors.centerIn: parent
        size: 190
        name: "kit/glow"
        visible: root.picked
    }
    TapArea {
        anchors.fill: parent
        path: ".pickButton"

        Picture {
            x: 16
            y: 30 - 36 * root.opening
            size: 64
            path: ".rewardImage"
            scale: root.opening
        }
        Picture {
            size: 96
            name: "mansion/box"
        }
        Picture {
            y: -30 * root.opening
            size: 96
            name: "mansion/lid"
            rotation: 30 * root.opening
            opacity: 1 - root.opening
        }
        Chip {
            x: 16
            y: 62
            width: 68
            height: 27
            icon: "mansion/gem"
            path: ".rewardText"
            opacity: root.opening
        }
    }
    Behavior on opening  {
        NumberAnimation {
            duration: 280
            easing.type: Easing.OutQuad
        }
    }
    Behavior on scale  {
        NumberAnimation {
            duration: 260
            easing.type: Easing.OutBack
        }
    }
}
