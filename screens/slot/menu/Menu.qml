import QtQuick
import Tollbrisk
import "../../kit"

Sheet {
    titleTag: "menuTitle"
    backdrop: "menu/backdrop"

    TapArea {
        x: 22
        width: 496
        height: 92
        path: ".account"

        Card {
            anchors.fill: parent
            radius: 24
        }
        Line {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -3
            spacing: 16

            Avatar {
                size: 66
                path: ".avatar"
                framePath: ".frame"
            }
            Column {
                Body {
                    width: 320
                    height: 40
                    size: 26
                    wrap: false
                    align: Qt.AlignLeft
                    path: ".userName"
                }
                Body {
                    width: 320
                    height: 26
                    size: 17
                    align: Qt.AlignLeft
                    tag: "menuAccount"
                    opacity: 0.7
                }
            }
            Picture {
                size: 38
                name: "arrow"
                mirror: App.rightToLeft
            }
        }
        Badge {
            path: ".account.notify"
        }
    }
    Stack {
        y: 104
        spacing: 10

        Grid {
            columns: 4
            spacing: 8

            MenuTile {
                path: ".slotMachine"
                icon: "icon/slot"
                tag: "pageSlot"
                tint: "orange"
            }
            MenuTile {
                path: ".village"
                icon: "icon/house"
                tag: "pageVillage"
                tint: "orange"
            }
            MenuTile {
                path: ".villageShop"
                icon: "attack"
                tag: "menuBuild"
                tint: "orange"
            }
            MenuTile {
                path: ".map"
                icon: "map"
                tag: "menuMap"
                tint: "orange"
            }
            MenuTile {
                path: ".shop"
                icon: "shop"
                tag: "menuShop"
                tint: "green"
            }
            MenuTile {
                path: ".cardCollection"
                icon: "cards"
                tag: "menuCards"
                tint: "green"
            }
            MenuTile {
                path: ".dailyWheel"
                icon: "wheel/icon"
                tag: "pageWheel"
                tint: "green"
            }
            MenuTile {
                path: ".video"
                icon: "video"
                tag: "menuVideo"
                tint: "green"
            }
            MenuTile {
                path: ".villageNews"
                icon: "icon/news"
                tag: "menuNews"
                tint: "blue"
            }
            MenuTile {
                path: ".leaderBoard"
                icon: "trophy"
                tag: "menuRanking"
                tint: "blue"
            }
            MenuTile {
                path: ".allLeagues"
                icon: "crown"
                tag: "menuLeagues"
                tint: "blue"
            }
            MenuTile {
                path: ".deal"
                icon: "events/rocket"
                tag: "menuDeal"
                tint: "blue"
            }
            MenuTile {
                path: ".team"
                icon: "shield"
                tag: "menuTeam"
                tint: "pink"
            }
            MenuTile {
                path: ".gifts"
                icon: "gift"
                tag: "menuGifts"
                tint: "pink"
            }
            MenuTile {
                path: ".friends"
                icon: "heart"
                tag: "menuFriends"
                tint: "pink"
            }
            MenuTile {
                path: ".invite"
                icon: "social/letter"
                tag: "menuInvite"
                tint: "pink"
            }
            MenuTile {
                path: ".privateMessages"
                icon: "icon/chat"
                tag: "menuInbox"
                tint: "teal"
            }
            MenuTile {
                path: ".serverMessages"
                icon: "icon/megaphone"
                tag: "menuNotices"
                tint: "teal"
            }
            MenuTile {
                path: ".giftCode"
                icon: "ticket"
                tag: "menuGiftCode"
                tint: "teal"
            }
            MenuTile {
                path: ".support"
                icon: "icon/lifebuoy"
                tag: "menuSupport"
                tint: "teal"
            }
            MenuTile {
                path: ".socialLinks"
                icon: "icon/globe"
                tag: "menuSocial"
                tint: "night"
            }
            MenuTile {
                path: ".rate"
                icon: "star"
                tag: "menuRate"
                tint: "night"
            }
            MenuTile {
                path: ".settings"
                icon: "settings"
                tag: "menuSettings"
                tint: "night"
                counts: false
            }
            MenuTile {
                path: ".quit"
                icon: "icon/door"
                tag: "quitLeave"
                tint: "night"
                counts: false
            }
        }
        BigButton {
            width: 320
            height: 58
            path: ".socialBox"
            tag: "socialPageTitle"
            icon: "icon/camera"
            tint: "pink"
        }
    }
}
