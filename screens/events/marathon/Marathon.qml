import QtQuick
import "../../kit"

Sheet {
    titlePath: ".numberText"
    tint: "orange"
    ribbonTint: "blue"
    backdrop: "marathon/backdrop"
    helpPath: ".helpButton"

    Chip {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 280
        height: 44
        path: ".timerText"
    }
    Prizes {
        x: 18
        y: 58
    }
    Inset {
        x: 18
        y: 220
        width: 504
        height: 104
        dark: true

        Stack {
            y: 8
            spacing: 4

            Line {
                height: 42

                Caption {
                    width: 140
                    tag: "marathonAllPacks"
                    size: 15
                }
                Bar {
                    width: 190
                    path: ".totalSlider"
                    tint: "orange"
                }
                IconButton {
                    size: 32
                    path: ".totalDetailButton"
                    icon: "info"
                }
                Amount {
                    width: 86
                    path: ".levelText"
                    icon: text ? "star" : "lock"
                    size: 22
                }
            }
            Line {
                height: 42

                Caption {
                    width: 140
                    tag: "marathonOwnPacks"
                    size: 15
                }
                Bar {
                    width: 190
                    path: ".ownSlider"
                    tint: "teal"
                }
                IconButton {
                    size: 32
                    path: ".ownDetailButton"
                    icon: "info"
                }
                Figure {
                    width: 86
                    path: ".ownRewardText"
                    size: 17
                }
            }
        }
    }
    Rows {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 336
        path: ".packs"
        columns: 0
        spacing: 4

        Card {
            width: 100
            height: 214
            tint: ["teal", "blue", "purple", "pink", "gold"][rowIndex]

            Picture {
                y: 4
                size: 100
                name: "kit/glow"
            }
            Repeater {
                model: rowIndex + 1

                Picture {
                    x: 22 + (rowIndex === 0 ? 0 : index % 2 ? 13 : index === rowIndex ? 0 : -13)
                    y: 26 + rowIndex * 4 - Math.floor(index / 2) * 17
                    size: 56
                    name: "token"
                }
            }
            Figure {
                y: 88
                width: 100
                height: 38
                path: ".tokenText"
            }
            Chip {
                x: 5
                y: 125
                width: 90
                height: 28
                icon: ""
                path: ".timeText"
            }
            BigButton {
                x: 3
                y: 156
                width: 94
                height: 52
                path: ".buyButton"
                text: ""

                Caption {
                    x: 6
                    y: 2
                    width: 82
                    height: 42
                    text: parent.widget.text
                    size: 15
                    wrap: true
                }
            }
        }
    }
    Line {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 562
        height: 60

        Inset {
            width: 300
            height: 54
            dark: true

            Line {
                anchors.centerIn: parent
                spacing: 8

                Caption {
                    tag: "marathonOwnMinutes"
                    size: 15
                }
                Amount {
                    path: ".scoreMeText"
                    icon: "clock"
                    size: 20
                }
            }
            Badge {
                y: -12
                visible: widget.text !== ""
                path: ".boosterText"
                tint: "green"
            }
        }
        BigButton {
            width: 192
            height: 58
            path: ".boardButton"
            tag: "leaderboard"
            icon: "trophy"
            tint: "blue"

            Hand {
                x: 130
                y: 40
                scale: 0.55
                path: ".boardHelp"
            }
        }
    }
    Inset {
        x: 18
        y: 634
        z: -1
        width: 504
        height: 210
        dark: true

        Caption {
            y: 4
            width: parent.width
            height: 32
            tag: "marathonLatest"
        }
        Rows {
            anchors.fill: parent
            anchors.margins: 8
            anchors.topMargin: 40
            path: ".actionItemList"
            emptyTag: "marathonNobody"
            spacing: 4

            Card {
                width: 476
                height: 42
                radius: 12

                Line {
                    x: 10
                    height: 37
                    spacing: 8

                    Picture {
                        name: "marathon/shoe"
                        size: 32
                    }
                    Body {
                        width: 206
                        height: 32
                        path: ".nameText"
                        align: Qt.AlignLeft
                        size: 18
                        wrap: false
                    }
                    Body {
                        width: 200
                        height: 32
                        path: ".desText"
                        align: Qt.AlignRight
                        size: 16
                        wrap: false
                    }
                }
            }
        }
    }
}
