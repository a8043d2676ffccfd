import QtQuick
import "../../kit"

Dialog {
    titleTag: "menuGifts"
    tint: "pink"

    Picture {
        name: "gift"
        size: list.count === 0 ? 150 : 90
    }
    Body {
        visible: list.count === 0
        tag: "teamInboxEmpty"
    }
    Rows {
        id: list
        path: ".donateGiftItemList"

        Card {
            width: 420
            height: 128

            Picture {
                id: prize
                anchors.left: parent.left
                anchors.leftMargin: 12
                y: 6
                size: 84
                path: ".rewardIcon"
            }
            Figure {
                anchors.horizontalCenter: prize.horizontalCenter
                y: 88
                width: 102
                height: 30
                size: 19
                ink: Theme.rust
                path: ".rewardAmountText"
            }
            Body {
                id: words
                anchors.left: prize.right
                anchors.right: parent.right
                anchors.margins: 14
                y: 6
                height: 52
                size: 18
                path: ".descriptionText"
            }
            Line {
                anchors.horizontalCenter: words.horizontalCenter
                y: 62
                spacing: 8

                BigButton {
                    width: 150
                    height: 50
                    path: ".takeButton"
                    tag: "collect"
                }
                BigButton {
                    width: 134
                    height: 50
                    tint: "red"
                    path: ".cancelButton"
                    tag: "teamRefuse"
                }
            }
        }
    }
}
