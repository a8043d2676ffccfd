import QtQuick
import "../kit"

// A mark on the ground, the digging, and what comes out of the hole.
Moved {
    path: ".place"

    TapArea {
        id: mark

        x: -60
        y: -45
        width: 120
        height: 90
        path: ".raidButton"

        Picture {
            anchors.fill: parent
            name: "strikes/mark"

            SequentialAnimation on scale  {
                running: mark.visible && mark.usable
                loops: Animation.Infinite
                alwaysRunToEnd: true

                NumberAnimation {
                    to: 1.1
                    duration: 420
                    easing.type: Easing.InOutSine
                }
                NumberAnimation {
                    to: 1
                    duration: 420
                    easing.type: Easing.InOutSine
                }
            }
        }
    }
    Section {
        id: hole

        path: ".hole"

        Picture {
            x: -66
            y: -50
            width: 132
            height: 99
            name: "strikes/hole"
        }
        Item {
            visible: hole.widget.state === "coins"

            Picture {
                x: -80
                y: -96
                size: 160
                name: "kit/glow"
            }
            Picture {
                id: find
                x: -42
                y: -58
                size: 84
                name: "coin_pile"
            }
            PopIn {
                target: find
            }
        }
        PopIn {
            target: hole
            from: 0.3
            duration: 700
        }
    }
    Effect {
        id: digging

        readonly property real thrust: Math.abs(Math.sin(progress * 3 * Math.PI))

        path: ".digPop"
        duration: 800

        Picture {
            x: -34
            y: -150 + 44 * digging.thrust
            size: 130
            visible: digging.playing
            name: digging.cue.picture
            rotation: 14 - 30 * digging.thrust
        }
    }
    Burst {
        path: ".digPop"
        icon: "strikes/clod"
        count: 16
        reach: 150
    }
    Burst {
        path: ".rewardPop"
        count: 14
        reach: 190
    }
    FlyTo {
        path: ".rewardPop"
        toPath: "RaidManager.raidAllCoinText"
    }
    FloatUp {
        y: -60
        path: ".rewardPop"
        size: 38
    }
    FloatUp {
        y: -30
        path: ".emptyPop"
        icon: "icon/worm"
    }
}
