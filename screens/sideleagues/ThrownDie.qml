import QtQuick
import "../kit"

// A die that bounces in whenever its cue plays, and then lies showing the cue's picture.
Effect {
    id: root

    // What it shows before its first throw.
    property string face
    // With a body, the pictures are symbols on it; without, they are whole dice.
    property string body
    property real size: 84
    // Where it comes from, to the side of its place.
    property real from: -90
    property real rest: 0
    readonly property real flight: playing ? 1 - progress : 0

    width: size
    height: size
    duration: 600

    Rectangle {
        x: root.from * root.flight + 2
        y: root.size * 0.2
        width: root.size - 4
        height: root.size * 0.9
        radius: root.size * 0.35
        color: Theme.shadow
        scale: 1 - root.flight / 2
    }
    Item {
        x: root.from * root.flight
        y: -110 * root.flight * Math.abs(Math.cos(root.progress * 2.5 * Math.PI))
        width: root.size
        height: root.size
        rotation: root.rest + 8 * root.from * root.flight * root.flight
        scale: 1 + 0.35 * root.flight

        Picture {
            size: root.size
            name: root.body
        }
        Picture {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: root.body ? -root.size * 0.04 : 0
            size: root.size * (root.body ? 0.68 : 1)
            name: root.cue.picture || root.face
        }
    }
}
