import QtQuick
import Tollbrisk
import "../kit"
import "../shell"

// The three pages above each other, the other player's village beside them, and the wallets over all.
Item {
    Moved {
        path: ".allPanel"

        Section {
            y: 960
            width: 540
            height: 960
            path: ".villagePanel"

            Dock {
                path: ".villagePage"
            }
            PageButton {
                id: toSlot
                x: App.rightToLeft ? 14 : 540 - width - 14
                y: 858
                path: ".fromVillageButton"
                icon: "slot/spin_button"
                tag: "pageSlot"
                upward: true
            }
            Hand {
                x: 270
                y: 860
                turn: 180
                path: "HelpManager.welcomeHelp"
                tag: "helpBuildHand"
            }
            Hand {
                x: toSlot.x + 44
                y: 864
                turn: 180
                path: "HelpManager.swipeHelp"
                tag: "helpSwipeHand"
            }
        }
        Section {
            y: -960
            width: 540
            height: 960
            path: ".dailyGiftPanel"

            Dock {
                path: ".dailyWheelPage"
            }
            PageButton {
                x: App.rightToLeft ? 14 : 540 - width - 14
                y: 858
                path: ".fromWheelButton"
                icon: "slot/spin_button"
                tag: "pageSlot"
            }
        }
        Section {
            x: 540
            width: 540
            height: 960
            path: ".otherVillagePanel"

            Dock {
                path: ".otherVillagePage"
            }
        }
        SlotPage {
            path: ".slotPanel"
        }
    }
    Section {
        width: 540
        height: 130
        path: ".hud"

        Rectangle {
            anchors.fill: parent
            gradient: Shade {
                from: "#90150828"
                to: "#00150828"
            }
        }
        Pill {
            anchors.left: parent.left
            anchors.leftMargin: 8
            y: 14
            width: 212
            icon: "coin"
            path: "Wallets.currentcCoinText"
            plusPath: "Wallets.coinPlusButton"
        }
        Line {
            anchors.right: parent.right
            anchors.rightMargin: 6
            y: 8
            height: 52
            spacing: 5

            Dock {
                path: ".topBar"
            }
        }
        Line {
            anchors.left: parent.left
            anchors.leftMargin: 8
            y: 62
            height: 56
            spacing: 8

            Dock {
                path: ".secondBar"
            }
        }
    }
}
