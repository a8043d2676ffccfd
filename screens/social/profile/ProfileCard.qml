import QtQuick
import "../../kit"

Dialog {
    titleTag: "profileTitle"
    tint: "blue"
    spacing: 10

    overlay: LoadingCover {
        path: ".loadingPanel"
    }

    Card {
        width: 420
        height: 140
        tint: "purple"
        radius: 22

        Line {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -3
            spacing: 22

            Avatar {
                size: 100
                path: ".avatar"
                framePath: ".frame"
                levelPath: ".vipText"
            }
            Stack {
                width: 256
                spacing: 6

                Title {
                    width: 256
                    height: 50
                    size: 27
                    path: ".nameText"
                }
                Chip {
                    width: 256
                    height: 30
                    path: ".lastSeenText"
                }
            }
        }
    }
    Body {
        path: ".errorMessage"
        color: Theme.tones("red").main
    }
    Stack {
        path: ".details"
        spacing: 10

        Line {
            spacing: 9

            Stat {
                icon: "map"
                tag: "menuIconVillage"
                path: ".villageNumberText"
            }
            Stat {
                icon: "star"
                tag: "profileStars"
                path: ".starText"
            }
            Stat {
                icon: "coins"
                tag: "rewardDes2"
                path: ".coinText"
            }
        }
        TapArea {
            id: team
            width: 420
            height: 62
            path: ".teamButton"

            Card {
                anchors.fill: parent
                tint: team.usable ? "teal" : "grey"
            }
            Line {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -2

                Picture {
                    size: 48
                    path: ".teamLogo"
                }
                Caption {
                    width: Math.min(implicitWidth, 320)
                    size: 21
                    path: ".teamNameText"
                }
            }
        }
    }
    MedalShelf {
        path: ".medalItemListProfile"
    }
    TapArea {
        width: 420
        height: 58
        path: ".copyIdButton"

        Card {
            anchors.fill: parent
        }
        Body {
            x: 12
            y: 3
            width: 396
            height: 24
            size: 14
            tag: "accountId"
            opacity: 0.7
        }
        Body {
            x: 12
            y: 25
            width: 396
            height: 24
            size: 16
            wrap: false
            path: ".idText"
        }
    }
    Line {
        path: ".details"

        IconButton {
            size: 62
            path: ".inquiryButton"
            icon: "icon/magnifier"
        }
        BigButton {
            width: 250
            height: 64
            path: ".villageButton"
            tag: "profileVisit"
            icon: "icon/house"
        }
        IconButton {
            size: 62
            path: ".reportButton"
            icon: "icon/flag"
            tint: "gold"
        }
    }
}
