import QtQuick
import Tollbrisk
import "../../kit"

Sheet {
    id: root

    titlePath: ".setHead.setNameText"
    tint: colour.text || "purple"
    ribbonTint: tint

    Link {
        id: colour
        path: ".setHead.setColor"
    }
    Rows {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 14
        path: ".cardList"
        columns: 3
        spacing: 14

        PlayingCard {
            width: 154
        }
    }
    Inset {
        x: 84
        y: 684
        width: 372
        height: 150
        dark: true
        Scope.path: ".setHead"

        Link {
            id: set
            path: "."
        }
        Stack {
            y: 8
            spacing: 2

            Caption {
                height: 30
                text: set.state === "taken" ? App.text("cardSetDone") : App.text("cardSetPrize")
            }
            Item {
                width: 300
                height: 58

                Amount {
                    anchors.centerIn: parent
                    visible: reward.shown
                    path: ".reward.text"
                    iconPath: ".reward.icon"
                    size: 30
                }
                Picture {
                    anchors.centerIn: parent
                    visible: set.state === "taken"
                    name: "check"
                    size: 52
                }
                Link {
                    id: reward
                    path: ".reward"
                }
            }
            Bar {
                width: 290
                height: 34
                path: ".slider"
                // The button to collect says it all; "Completed" would only peep out under it.
                text: collect.visible ? "" : progress.text

                Link {
                    id: progress
                    path: ".slider"
                }

                Picture {
                    anchors.horizontalCenter: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    path: ".setImage"
                    opacity: collect.visible ? 0 : 1
                    size: 50
                }
                BigButton {
                    id: collect
                    anchors.centerIn: parent
                    width: parent.width
                    height: 46
                    path: ".getRewardButton"
                    tag: "collect"
                }
            }
        }
    }
    IconButton {
        anchors.left: parent.left
        anchors.leftMargin: 14
        y: 730
        path: ".previousSet"
        icon: "arrow"
        flipped: !App.rightToLeft
    }
    IconButton {
        anchors.right: parent.right
        anchors.rightMargin: 14
        y: 730
        path: ".nextSet"
        icon: "arrow"
        flipped: App.rightToLeft
    }
}
