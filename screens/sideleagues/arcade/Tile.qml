import QtQuick
import Tollbrisk
import "../../kit"

// A stone with its prize. It lights up under the marker, and fades behind it.
Section {
    id: root

    readonly property bool lit: widget.state === "selected"

    path: "."
    width: 82
    height: 82
    z: lit ? 1 : 0
    scale: lit ? 1.14 : 1

    Surface {
        anchors.fill: parent
        anchors.margins: 2
        radius: 14
        tint: "#c9a56e"
    }
    Item {
        anchors.fill: parent
        opacity: root.lit ? 1 : 0

        Picture {
            anchors.centerIn: parent
            size: 150
            name: "kit/glow"
        }
        Surface {
            anchors.fill: parent
            anchors.margins: 2
            radius: 14
            tint: "gold"
        }
        Behavior on opacity  {
            NumberAnimation {
                duration: root.lit ? 0 : 260
            }
        }
    }
    Picture {
        x: 15
        y: 5
        size: 52
        path: ".iconImage"
        name: "arcade/glyph"
    }
    Caption {
        x: 5
        y: 50
        width: 72
        height: 24
        size: 15
        path: ".rewardText"
    }
    Behavior on scale  {
        NumberAnimation {
            duration: 90
        }
    }
}
