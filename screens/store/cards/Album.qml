import QtQuick
import Tollbrisk
import "../../kit"

Sheet {
    titlePath: ".cardLeagueTitleText"
    backdrop: "cards/backdrop"
    helpPath: ".helpButton"

    Inset {
        x: 18
        y: 2
        width: 504
        height: 148
        dark: true

        Link {
            id: taken
            path: ".getTitleFinal"
        }
        Stack {
            anchors.left: parent.left
            anchors.leftMargin: 14
            y: 6
            width: 344
            spacing: 3

            Caption {
                width: parent.width
                height: 30
                text: taken.shown ? App.text("cardAlbumTaken") : App.text("cardAlbumPrize")
            }
            Rows {
                path: ".endRewardList"
                columns: 0
                spacing: 2
                opacity: taken.shown ? 0.5 : 1

                Item {
                    width: 112
                    height: 58

                    Amount {
                        anchors.centerIn: parent
                        path: ".text"
                        iconPath: ".icon"
                        size: 21
                        spacing: 2
                        maxWidth: 110
                    }
                }
            }
            Bar {
                width: 316
                height: 34
                path: ".cardFindCount"
                icon: "cards"
                tint: "gold"

                BigButton {
                    anchors.centerIn: parent
                    width: parent.width
                    height: 46
                    path: ".getButtonFinal"
                    tag: "collect"
                }
            }
        }
        Stack {
            anchors.right: parent.right
            anchors.rightMargin: 12
            y: 14
            width: 126
            spacing: 12

            IconButton {
                path: ".boardButton"
                icon: "trophy"
                tint: "purple"
                size: 76
            }
            Chip {
                width: 126
                path: ".timeLeft"
            }
        }
    }
    Rows {
        x: 18
        y: 164
        path: ".setItemList"
        columns: 3
        spacing: 9

        SetTile {
        }
    }
    ChestShelf {
        x: 18
        y: 668
        path: ".chestButtonList"
    }
}
