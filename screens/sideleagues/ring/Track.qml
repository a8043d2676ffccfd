import QtQuick
import "../../kit"

// The checkpoint track, for the top of a dice board's scene. A tap tells what the next level brings.
Item {
    x: 50
    y: 2
    width: 440
    height: 50

    TapArea {
        anchors.fill: parent
        path: ".upgradeButton"

        Bar {
            x: 30
            y: 9
            width: 380
            path: ".checkPointBar"
            tint: "gold"
        }
        Picture {
            name: "star"
            size: 52

            Caption {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: 2
                path: ".checkPointLevelText"
            }
        }
        Surface {
            x: 392
            width: 48
            height: 48
            lip: 4

            Picture {
                anchors.centerIn: parent
                size: 30
                rotation: -90
                name: "arrow"
            }
        }
    }
    FloatUp {
        x: 220
        y: 290
        shown: 1800
        size: 36
        icon: "star"
        path: ".dice6Reward"
    }
    Burst {
        x: 220
        y: 120
        icon: "star"
        path: ".checkPointLevelUp"
    }
}
