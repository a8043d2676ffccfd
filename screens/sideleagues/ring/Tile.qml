import QtQuick
import "../../kit"

// A tile of a dice board: its picture, its prize below and its points on a badge. It sinks under the piece.
Section {
    id: root

    property real size
    property alias radius: slab.radius
    // A picture and a tint.
    property var kind
    property string badgeIcon
    property alias trodden: slab.sunk
    readonly property bool plain: widget.state === "empty"

    path: "."
    width: size
    height: size
    z: points.visible ? 1 : 0

    Surface {
        id: slab

        anchors.fill: parent
        tint: root.kind[1]

        Picture {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: prize.text || points.visible ? -root.size * 0.06 : 0
            size: root.size * (root.plain ? 0.48 : 0.66)
            opacity: root.plain ? 0.6 : 1
            name: root.kind[0]
        }
    }
    Caption {
        id: prize

        y: root.size - 30
        width: root.size
        height: 24
        size: root.size * 0.2
        path: ".rewardText"
    }
    Chip {
        id: points

        x: (root.size - width) / 2
        y: prize.text ? -10 : root.size - 26
        width: root.badgeIcon ? 52 : 46
        height: root.badgeIcon ? 23 : 27
        icon: root.badgeIcon
        path: ".modeText"
    }
}
