import QtQuick
import Tollbrisk
import "../../kit"

// One task: what to do, how far it is, and its reward.
Section {
    id: root

    readonly property bool ready: widget.state === "ready"
    readonly property bool idle: widget.state === "locked" || widget.state === "claimed"

    width: 504
    height: 90
    path: "."

    TapArea {
        anchors.fill: parent
        path: ".button"

        Card {
            anchors.fill: parent
            radius: 20
            tint: root.ready ? "green" : root.idle ? "night" : "paper"
        }
        Inset {
            id: well
            anchors.left: parent.left
            anchors.leftMargin: 9
            y: 8
            width: 70
            height: 70
            dark: root.idle

            Picture {
                anchors.centerIn: parent
                path: ".itemIcon"
                size: 58
                opacity: root.idle ? 0.6 : 1
            }
        }
        Body {
            id: words
            anchors.left: well.right
            anchors.leftMargin: 12
            y: 7
            width: 300
            height: 34
            path: ".descriptionText"
            align: Qt.AlignLeft
            wrap: false
            light: root.ready || root.idle
        }
        Bar {
            anchors.left: words.left
            y: 46
            width: skip.visible ? 222 : 300
            height: 28
            path: ".slider"
            tint: "teal"
        }
        Line {
            anchors.left: words.left
            y: 42
            height: 34
            visible: status.widget.shown
            spacing: 6

            Picture {
                name: root.widget.state === "locked" ? "lock" : "check"
                size: 28
            }
            Figure {
                id: status
                path: ".getText"
                size: 17
            }
        }
        Stack {
            anchors.right: parent.right
            anchors.rightMargin: 8
            y: 4
            width: 96
            spacing: -5
            opacity: root.widget.state === "claimed" ? 0.45 : 1

            Picture {
                path: ".reward.icon"
                size: 52

                SequentialAnimation on scale  {
                    running: root.ready
                    loops: Animation.Infinite
                    alwaysRunToEnd: true

                    NumberAnimation {
                        to: 1.2
                        duration: 350
                    }
                    NumberAnimation {
                        to: 1
                        duration: 350
                    }
                }
            }
            Figure {
                width: 96
                height: 30
                path: ".reward.text"
                size: 18
            }
        }
    }
    BigButton {
        id: skip
        anchors.right: parent.right
        anchors.rightMargin: 108
        y: 42
        width: 76
        height: 36
        path: ".cancelButton"
        tag: "taskSkip"
        tint: "orange"
    }
    // It taps the task's picture, which goes to the task or takes its reward, and covers neither its words nor the
    // paid skip.
    Hand {
        x: App.rightToLeft ? root.width - 44 : 44
        y: 40
        scale: 0.55
        path: ".helpTouch"
    }
    FloatUp {
        x: 252
        y: 50
        path: ".rewardFade"
    }
}
