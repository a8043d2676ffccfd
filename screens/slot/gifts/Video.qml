import QtQuick
import "../../kit"

Dialog {
    titleTag: "videoTitle"
    tint: "teal"
    overlay: [
        FloatUp {
            x: 270
            y: 540
            path: ".fadeVideoIcon"
            size: 44
        },
        LoadingCover {
            path: ".loading"
        }
    ]

    Body {
        tag: "videoText"
    }
    // A cinema screen with the step's prize on it.
    Surface {
        width: 380
        height: 240
        radius: 24
        tint: "night"

        Rays {
            anchors.centerIn: prize
            width: 220
        }
        Repeater {
            model: 16

            Rectangle {
                x: index % 2 ? parent.width - 30 : 12
                y: 16 + Math.floor(index / 2) * 26
                width: 18
                height: 15
                radius: 4
                color: Theme.gold
            }
        }
        Picture {
            id: prize
            anchors.horizontalCenter: parent.horizontalCenter
            y: 34
            size: 136
            path: ".rewardIcon.icon"
        }
        Line {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 166
            height: 56

            Figure {
                path: ".rewardIcon.text"
                size: 34
            }
        }
    }
    Bar {
        width: 350
        height: 38
        path: ".sliderImage"
        icon: "video"
    }
    Body {
        visible: text !== ""
        path: ".messageText"
        size: 18
    }
    Chip {
        id: lock
        width: 340
        path: ".buttonTimer"
    }
    BigButton {
        width: 250
        path: ".playButton"
        tag: "videoWatch"
        icon: "video"
        tint: lock.visible ? "grey" : "green"
    }
}
