import QtQuick
import Tollbrisk
import "../kit"

// Four marks to dig at, the coins that are buried, and the loot so far.
Item {
    width: 540
    height: 960

    Section {
        id: header

        anchors.fill: parent
        path: ".raidHeaderPanel"

        Amount {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 112
            size: 32
            icon: "coin_pack"
            path: ".raidVillageCoinText"
        }
        Title {
            x: 20
            y: 170
            width: 500
            visible: spades.value === 3
            tag: "raidChoose"
        }
        Surface {
            id: tray

            x: 30
            y: 858
            width: 480
            height: 88
            tint: "wood"
            radius: 28

            Line {
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                spacing: -4

                Repeater {
                    model: 3

                    Picture {
                        size: 62
                        name: "strikes/spade"
                        opacity: index < spades.value ? 1 : 0.25
                    }
                }
            }
            Item {
                anchors.right: parent.right
                anchors.rightMargin: 16
                width: 250
                height: 76

                Caption {
                    y: 2
                    width: 250
                    height: 26
                    tag: "raidLoot"
                }
                Pill {
                    y: 30
                    width: 250
                    icon: "coin"
                    path: ".raidAllCoinText"
                }
            }
        }
        Link {
            id: spades
            path: ".spades"
        }
        PopIn {
            target: tray
        }
    }
    Link {
        id: holes
        path: ".raidHoles"
    }
    Repeater {
        model: holes.count

        RaidHole {
            Scope.path: holes.fullPath + "." + index
        }
    }
    Moved {
        path: ".touchHelp"

        Hand {
        }
    }
}
