import QtQuick
import Tollbrisk
import "../../kit"

// The medal of a row, grey until its first level and shining after its last.
TapArea {
    id: root

    property real size: 66
    readonly property string effect: row.state === "locked" ? "grey" : ""

    width: size
    height: size * 1.14
    path: ".button"

    Link {
        id: row
        path: "."
    }
    Rays {
        anchors.centerIn: emblem
        width: root.size * 1.4
        visible: row.state === "finished"
    }
    Picture {
        anchors.fill: parent
        name: "profile/rosette"
        effect: root.effect
    }
    Picture {
        id: emblem
        x: root.size * 0.23
        y: root.size * 0.19
        size: root.size * 0.54
        path: ".medalImage"
        effect: root.effect
    }
    Chip {
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.size * 0.76
        width: root.size * 0.48
        height: root.size * 0.36
        icon: ""
        path: ".medalLevelText"
    }
}
