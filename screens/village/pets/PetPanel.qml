import QtQuick
import Tollbrisk
import "../../kit"

// The pets' garden: the gallery, and under it the card of the pet in focus.
Sheet {
    titleTag: "petTitle"
    tint: "green"
    backdrop: "pet/garden"
    helpPath: ".helpButton"

    Stack {
        spacing: 6

        Line {
            spacing: 24

            Pill {
                path: ".xpCurrentText"
                icon: "xp"
            }
            Pill {
                width: 130
                path: ".foodCountText"
                icon: "food"
            }
        }
        Chip {
            width: 320
            path: ".festivalText"
            icon: "gift"
        }
    }
    Gallery {
        y: 56
    }
    Card {
        x: 20
        y: 440
        width: 500
        height: lockBox.visible ? 290 : 400
        radius: 28

        LevelBox {
            x: 18
            y: 42
            width: 464
            visible: !lockBox.visible
        }
        Stack {
            id: lockBox

            x: 30
            y: 54
            width: 440
            path: ".lockBox"

            Body {
                path: ".promiseText"
            }
            Picture {
                name: lockState.state === "egg" ? "heart" : "lock"
                size: 70

                Link {
                    id: lockState
                    path: ".lockBox"
                }
            }
            Body {
                path: ".lockValueText"
                color: Theme.ink
            }
        }
        Ribbon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -30
            width: 250
            height: 60
            path: ".petNameText"
            tint: "orange"
        }
        BigButton {
            anchors.right: parent.right
            y: -22
            width: 112
            height: 42
            path: ".selectButton"
            tint: "teal"
        }
    }
    Burst {
        x: 270
        y: 230
        path: ".levelBox.fed"
        icon: "heart"
        count: 10
        reach: 150
    }
    Section {
        id: levelUp

        x: 130
        y: 290
        width: 280
        height: 112
        path: ".levelBox.levelUpBox"

        Card {
            anchors.fill: parent
            tint: "purple"
            radius: 26
        }
        Stack {
            anchors.centerIn: parent
            spacing: 0

            Title {
                path: ".levelBox.levelUpText"
            }
            Amount {
                path: ".levelBox.levelUpStarText"
                icon: "star"
            }
        }
        PopIn {
            target: levelUp
        }
    }
    Confetti {
        anchors.fill: parent
        path: ".levelBox.cheer"
    }
}
