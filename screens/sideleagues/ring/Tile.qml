import QtQuick
import "../../kit"

// A tile of a dice board: its picture. It sinks under the piece. Its prize and points lie in a layer of their own,
// over the piece, so that a piece never hides what a tile gives.
Section {
    id: root

    property real size
    property alias radius: slab.radius
    // A picture and a tint.
    property var kind
    property alias trodden: slab.sunk
    // Whether the tile writes a prize or points, which lift its picture.
    property bool written
    readonly property bool plain: widget.state === "empty"

    path: "."
    width: size
    height: size

    Surface {
        id: slab

        anchors.fill: parent
        tint: root.kind[1]

        Picture {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: root.written ? -root.size * 0.06 : 0
            size: root.size * (root.plain ? 0.48 : 0.66)
            opacity: root.plain ? 0.6 : 1
            name: root.kind[0]
        }
    }
}
