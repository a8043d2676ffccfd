import QtQuick
import Tollbrisk
import "../../kit"

// A spot to dig: the spade works at its cover, and the find rises from the pit.
Section {
    id: root

    property string cover
    property string pit
    property real size: 120
    readonly property bool digging: widget.state === "digging"
    readonly property bool dug: widget.state === "dug"

    path: "."
    width: size
    height: size
    z: digging ? 1 : 0

    Picture {
        size: root.size
        name: root.pit
        visible: root.digging || root.dug
    }
    TapArea {
        anchors.fill: parent
        path: ".digButton"

        Picture {
            size: root.size
            name: root.cover
            opacity: root.digging || root.dug ? 0 : 1

            Behavior on opacity  {
                NumberAnimation {
                    duration: root.digging ? 1000 : 250
                    easing.type: Easing.InQuad
                }
            }
        }
    }
    Picture {
        x: root.size * 0.21
        y: root.size * 0.08
        size: root.size * 0.58
        path: ".findImage"
        transformOrigin: Item.Bottom
        scale: root.dug ? 1 : 0

        Behavior on scale  {
            NumberAnimation {
                duration: 380
                easing.type: Easing.OutBack
                easing.overshoot: 3
            }
        }
    }
    Burst {
        id: clods

        x: root.size / 2
        y: root.size / 2
        icon: "strikes/clod"
        count: 6
        reach: 160
        duration: 420
        scale: root.size / 240
    }
    Picture {
        id: spade

        property real thrust: 0

        x: root.size * (0.5 - 0.16 * thrust)
        y: root.size * (0.22 * thrust - 0.3)
        size: root.size * 0.75
        name: "jungle/spade"
        rotation: 12 - 26 * thrust
        visible: root.digging

        SequentialAnimation on thrust  {
            running: root.digging
            loops: Animation.Infinite

            NumberAnimation {
                to: 1
                duration: 150
                easing.type: Easing.InQuad
            }
            ScriptAction {
                script: clods.play()
            }
            NumberAnimation {
                to: 0
                duration: 280
                easing.type: Easing.OutQuad
            }
        }
    }
}
