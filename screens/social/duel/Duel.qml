import QtQuick
import "../../kit"

Sheet {
    titleTag: "duelTitle"
    tint: "red"
    backdrop: "duel/arena"

    Chip {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -2
        width: 170
        height: 38
        path: ".timerText"
    }
    Versus {
        y: 52
    }
    Inset {
        x: 20
        y: 392
        width: 500
        height: 150
        dark: true

        Stack {
            anchors.verticalCenter: parent.verticalCenter
            path: ".boxScoreBase"

            Bar {
                width: 420
                height: 38
                icon: "duel/swords"
                path: ".actionCountText"
            }
            Line {
                id: locked
                path: ".unLockBox"

                Picture {
                    size: 44
                    name: "lock"
                }
                Body {
                    width: 380
                    light: true
                    size: 18
                    path: ".unlockActCountText"
                }
            }
            Line {
                visible: !locked.visible

                Picture {
                    size: 44
                    name: "check"
                }
                Body {
                    width: 380
                    light: true
                    size: 18
                    tag: "duelUnlocked"
                }
            }
        }
        Stack {
            anchors.verticalCenter: parent.verticalCenter
            path: ".boxEnd"
            spacing: 8

            Outcome {
                height: 84
            }
            Body {
                light: true
                size: 17
                tag: "nextDuelDes1"
            }
        }
    }
    Line {
        x: 20
        y: 554

        Inset {
            width: 244
            height: 176
            dark: true

            Caption {
                x: 10
                y: 6
                width: 224
                height: 34
                tag: "duelPoints"
            }
            Line {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 48

                RewardTile {
                    size: 100
                    tint: "purple"
                    icon: "attack"
                    textPath: ".attackPointsText"
                }
                RewardTile {
                    size: 100
                    tint: "purple"
                    icon: "raid"
                    textPath: ".raidPointsText"
                }
            }
        }
        Inset {
            width: 244
            height: 176
            dark: true

            Caption {
                x: 10
                y: 6
                width: 224
                height: 34
                tag: "duelPrize"
            }
            Line {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 48

                RewardTile {
                    size: 100
                    tint: "gold"
                    icon: "token"
                    textPath: ".rewardTokenText"
                }
                RewardTile {
                    size: 100
                    tint: "gold"
                    iconPath: ".rewardChestIcon"
                    text: "1"
                }
            }
        }
    }
    BigButton {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 746
        width: 290
        height: 66
        path: ".historyButton"
        tag: "duelHistory"
        icon: "icon/scroll"
        tint: "blue"
    }
    Caption {
        y: 822
        width: 540
        size: 14
        path: ".duelIdText"
    }
}
