import QtQuick
import ".."
import "../../kit"

Dialog {
    titleTag: "menuFriends"
    tint: "pink"
    overlay: [
        FloatUp {
            x: 270
            y: 260
            path: ".fadeHeart"
            icon: "heart"
        },
        Section {
            anchors.fill: parent
            path: ".getDisablePanel"

            MouseArea {
                anchors.fill: parent
            }
        }
    ]

    Line {
        Bar {
            width: 280
            height: 38
            path: ".heartSlider"
            icon: "heart"
            tint: "red"

            Section {
                anchors.right: parent.right
                path: ".autoNotification"

                Picture {
                    anchors.centerIn: parent
                    name: "heart"
                    size: 24
                }
            }
        }
        RewardTile {
            size: 80
            path: ".nextReward"
            iconPath: ".nextReward.icon"
            textPath: ".nextReward.text"
        }
    }
    Line {
        spacing: 8

        Fact {
            path: ".friendCapText"
            icon: "social/friends"
            tag: "friendsCap"
        }
        Fact {
            path: ".heartTypeText"
            icon: "heart"
            tag: "friendsHeartValue"
        }
        Fact {
            path: ".timerText"
            icon: "clock"
            tag: "friendsNewDay"
        }
    }
    Stack {
        path: ".friendHelp"

        Body {
            tag: "friendsHelp"
            size: 18
        }
    }
    Inset {
        width: 420
        height: 270

        Stack {
            anchors.verticalCenter: parent.verticalCenter
            path: ".noFriends"

            Emblem {
                name: "social/friends"
            }
            Body {
                width: 380
                tag: "friendsEmpty"
            }
        }
        Rows {
            anchors.fill: parent
            anchors.margins: 10
            path: ".friendItems"
            spacing: 0

            Section {
                path: "."
                width: 400
                height: visible ? 80 : 0

                Card {
                    width: 400
                    height: 74
                }
                Line {
                    x: 10
                    y: 7
                    spacing: 8

                    IconButton {
                        path: ".profileButton"
                        icon: "kit/avatar"
                    }
                    Body {
                        width: 188
                        height: 50
                        path: ".nameText"
                        wrap: false
                        align: Qt.AlignLeft
                    }
                    IconButton {
                        path: ".sendButton"
                        icon: "heart"
                    }
                    IconButton {
                        path: ".getButton"
                        icon: "gift"
                        tint: "green"
                    }
                }
            }
        }
    }
    Line {
        BigButton {
            width: 260
            height: 58
            path: ".accountButton"
            tag: "menuAccount"
            tint: "blue"
        }
        IconButton {
            path: ".helpButton"
            icon: "info"
            tint: "purple"
        }
    }
}
