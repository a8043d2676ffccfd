import QtQuick
import "../../kit"

// An entry of the menu. In the state "locked" it is grey, and says why when it is tapped.
TapArea {
    id: root

    property string icon
    property string tag
    property string tint
    property bool counts: true
    readonly property bool locked: widget.state === "locked"

    width: 118
    height: 104
    sinks: false

    Surface {
        anchors.fill: parent
        tint: root.locked ? "grey" : root.tint
        sunk: root.down
        radius: 24

        Picture {
            anchors.centerIn: picture
            name: "kit/glow"
            size: 88
            opacity: 0.7
        }
        Picture {
            id: picture
            anchors.horizontalCenter: parent.horizontalCenter
            y: 5
            size: 60
            name: root.icon
            effect: root.locked ? "grey" : ""
        }
        Caption {
            x: 5
            y: 64
            width: parent.width - 10
            height: 27
            size: 15
            tag: root.tag
        }
    }
    Picture {
        anchors.right: parent.right
        y: -4
        visible: root.locked
        name: "lock"
        size: 34
    }
    Badge {
        visible: root.counts && widget.shown
        path: root.counts ? root.path + ".notify" : ""
    }
    PopIn {
        target: root
    }
}
