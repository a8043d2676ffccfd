import QtQuick
import "../../kit"

Card {
    width: 508
    height: 132
    tint: "pink"
    radius: 22

    Line {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -3

        Present {
            size: 100
            waiting: offer.visible
        }
        Stack {
            width: 206
            spacing: 0

            Title {
                width: 206
                height: 44
                size: 24
                tag: "dailyShopGiftTitle"
            }
            Caption {
                width: 206
                height: 44
                size: 15
                wrap: true
                tag: offer.visible ? "dailyShopGiftText" : "dailyShopGiftNext"
            }
        }
        Line {
            id: offer
            path: ".dailyShopGiftOn"

            BigButton {
                width: 138
                height: 62
                path: ".giftButton"
                tag: "free"
            }
        }
        Line {
            path: ".dailyShopGiftOff"

            Chip {
                path: ".dailyShopGiftTimer"
            }
        }
    }
}
