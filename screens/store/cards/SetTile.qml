import QtQuick
import Tollbrisk
import "../../kit"

// One set of the album: its cover in a ring of its colour, its reward, and how far it is.
Item {
    id: root

    readonly property string tint: colour.text || "purple"

    width: 162
    height: 156

    Link {
        id: set
        path: "."
    }
    Link {
        id: colour
        path: ".setColor"
    }
    TapArea {
        anchors.fill: parent
        path: ".openButton"

        Rays {
            anchors.centerIn: ring
            visible: set.state === "ready"
            width: 190
        }
        Surface {
            id: ring
            anchors.horizontalCenter: parent.horizontalCenter
            width: 108
            height: 108
            radius: 54
            lip: 4
            tint: set.state ? "gold" : root.tint
        }
        Plate {
            anchors.centerIn: ring
            anchors.verticalCenterOffset: -2
            width: 84
            height: 84
            radius: 42
            edgeWidth: 2
            gradient: Shade {
                from: "#fffdf4"
                to: Theme.tones(root.tint).light
            }

            Picture {
                anchors.centerIn: parent
                path: ".setImage"
                size: 64
            }
        }
        Surface {
            x: 6
            y: 88
            width: parent.width - 12
            height: 36
            radius: 12
            lip: 3
            tint: root.tint

            Caption {
                anchors.fill: parent
                anchors.leftMargin: 6
                anchors.rightMargin: 6
                path: ".setNameText"
                size: 16
            }
        }
        Bar {
            x: 20
            y: 125
            width: parent.width - 40
            height: 26
            path: ".slider"
        }
        Stack {
            anchors.right: parent.right
            width: 62
            spacing: -8
            path: ".reward"

            Picture {
                path: ".reward.icon"
                size: 42
            }
            Figure {
                width: parent.width
                path: ".reward.text"
                size: 14
            }
        }
        Picture {
            anchors.right: parent.right
            anchors.rightMargin: 12
            visible: set.state === "taken"
            name: "check"
            size: 44
        }
    }
    BigButton {
        x: 16
        y: 120
        width: parent.width - 32
        height: 36
        size: 16
        path: ".getRewardButton"
        tag: "collect"
    }
}
