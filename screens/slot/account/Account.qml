import QtQuick
import "../../kit"
import "../../shell"

Dialog {
    titleTag: "menuAccount"
    spacing: 12

    Card {
        width: 420
        height: 150
        tint: "blue"
        radius: 22

        Line {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -3
            spacing: 26

            Avatar {
                size: 104
                path: ".userAvatar"
                framePath: ".frameAvatar"
                levelPath: ".vipTypeTextProfile"
            }
            Stack {
                width: 240
                spacing: 6

                Title {
                    width: 240
                    height: 48
                    size: 26
                    path: ".userName"
                }
                BigButton {
                    width: 210
                    height: 58
                    path: ".renameButton"
                    tag: "changeNameTitle"
                    icon: "icon/pencil"
                    tint: "gold"
                }
            }
        }
    }
    Inset {
        width: 420
        height: details.height + 20

        Stack {
            id: details
            y: 10
            spacing: 0

            Detail {
                path: ".teamNameText"
                tag: "accountTeam"
            }
            Detail {
                path: ".emailText"
                tag: "accountEmail"
            }
            Detail {
                path: ".phoneText2"
                tag: "accountPhone"
            }
            Detail {
                path: ".deviceText"
                tag: "accountDevice"
            }
            Detail {
                path: ".storeText"
                tag: "accountStore"
            }
            Detail {
                path: ".versionText"
                tag: "loaderVersion"
            }
        }
    }
    TapArea {
        width: 420
        height: 72
        path: ".copyIdButton"

        Card {
            anchors.fill: parent
        }
        Body {
            x: 12
            y: 6
            width: 396
            height: 28
            size: 15
            tag: "accountId"
            opacity: 0.7
        }
        Body {
            x: 12
            y: 32
            width: 396
            height: 28
            size: 17
            wrap: false
            path: ".idText"
        }
    }
    Column {
        spacing: 12

        Dock {
            path: ".linkDock"
        }
    }
    BigButton {
        width: 250
        height: 58
        path: ".logOutButton"
        tag: "accountLogOut"
        icon: "icon/door"
        tint: "red"
    }
}
