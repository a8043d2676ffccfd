import QtQuick
import Tollbrisk
import "../kit"

// All that stands round a side league's own scene. The children have the 540 by 640 between the counters and the
// bottom bar, unmirrored; a PlayButton among them goes to the middle of that bar.
Sheet {
    id: root

    default property alias scene: stage.data
    readonly property alias look: look
    readonly property bool busy: widget.state === "busy"
    // The top of the banner of a win, in the scene.
    property real bannerY: 290

    titlePath: ".theme.title"
    tint: look.tint
    backdrop: look.backdrop
    helpPath: ".helpButton"

    content: [
        LeagueLook {
            id: look
        },
        Item {
            id: stage

            y: 96
            width: 540
            height: 640
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true
        },
        Line {
            anchors.horizontalCenter: parent.horizontalCenter
            height: 46

            Pill {
                width: 200
                height: 44
                icon: look.scoreIcon
                path: ".scoreText"
            }
            Pill {
                width: 160
                height: 44
                icon: look.currencyIcon
                path: ".currencyText"
            }
            Pill {
                width: 120
                height: 44
                icon: "token"
                path: "TokenWallet.tokenCountText"
            }
        },
        Line {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 52
            height: 42

            Chip {
                width: 220
                path: ".timerText"
            }
            BigButton {
                width: 130
                height: 42
                path: ".liveButton"
                tag: "sideLive"
                tint: "red"
            }
        },
        TapArea {
            x: 16
            y: 756
            width: 124
            height: 84
            path: ".factorButton"

            Surface {
                anchors.fill: parent
                tint: root.busy ? "grey" : "blue"

                Caption {
                    y: 2
                    width: parent.width
                    height: 26
                    size: 14
                    tag: "sideStake"
                }
                Figure {
                    y: 26
                    width: parent.width
                    height: 44
                    path: ".factorValueText"
                    text: "\u200e×" + widget.text
                }
            }
        },
        IconButton {
            x: 468
            y: 770
            size: 62
            path: ".leaderBoardButton"
            icon: "trophy"
            tint: "purple"
        },
        IconButton {
            x: 398
            y: 770
            size: 62
            path: ".boosterIcon"
            icon: widget.picture || "booster"
            tint: "teal"

            Caption {
                x: -8
                y: -26
                width: 78
                height: 26
                size: 12
                path: ".boosterTypeText"
            }
            Chip {
                x: 2
                y: 52
                width: 58
                height: 24
                icon: ""
                path: ".boosterValueText"
            }
        },
        IconButton {
            x: 412
            y: booster.shown ? 704 : 782
            size: 38
            path: ".boosterIconHelp"
            icon: "info"
            tint: "grey"
        },
        Link {
            id: booster
            path: ".boosterIcon"
        },
        Banner {
            y: stage.y + root.bannerY
            path: ".fade"
            iconPath: ".fadeIcon"
            textPath: ".fadeText"
            tint: "night"
        }
    ]
}
