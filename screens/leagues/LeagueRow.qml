import QtQuick
import Tollbrisk
import "../kit"

// One league in the list of all: its emblem and time at the start, and what there is to win beside them.
TapArea {
    id: root

    readonly property string stateTint: row.state === "running" ? "green" : row.state === "ended" ? "red" : "grey"

    width: 504
    height: 176
    path: ".openButton"

    Link {
        id: row
        path: "."
    }
    Surface {
        anchors.fill: parent
        radius: 26
        tint: root.widget.state || "purple"
    }
    Rays {
        anchors.centerIn: emblem
        width: 160
        visible: row.state === "running"
    }
    Picture {
        id: emblem
        anchors.left: parent.left
        anchors.leftMargin: 26
        y: 6
        size: 102
        path: ".emblem"
    }
    Surface {
        anchors.horizontalCenter: emblem.horizontalCenter
        y: 106
        width: 132
        height: 54
        lip: 3
        tint: root.stateTint

        Stack {
            anchors.verticalCenter: parent.verticalCenter
            spacing: -3

            Caption {
                width: 118
                height: 20
                size: 13
                path: ".timeTypeText"
            }
            Caption {
                width: 118
                height: 28
                size: 18
                path: ".endTimeText"
            }
        }
    }
    Item {
        anchors.right: parent.right
        anchors.rightMargin: 14
        width: 336
        height: parent.height

        Title {
            anchors.left: parent.left
            y: 8
            width: 226
            height: 42
            size: 23
            align: Qt.AlignLeft
            path: ".leagueNameText"
        }
        Chip {
            anchors.right: parent.right
            y: 16
            width: 106
            height: 26
            icon: ""
            path: ".rewardTypeText"
        }
        Inset {
            y: 54
            width: parent.width
            height: 104
            dark: true

            Avatar {
                anchors.left: parent.left
                anchors.leftMargin: 14
                y: 12
                size: 54
                path: ".avatar1"
                framePath: ".frame1"
            }
            Caption {
                anchors.left: parent.left
                anchors.leftMargin: 4
                y: 74
                width: 78
                height: 24
                size: 13
                path: ".winnerCountText"
            }
            Column {
                anchors.right: parent.right
                anchors.rightMargin: 8
                y: 4
                width: 240

                Amount {
                    anchors.left: parent.left
                    height: 38
                    icon: "medal_gold"
                    size: 19
                    maxWidth: 236
                    path: ".rewardAmount1Text"
                }
                Caption {
                    width: parent.width
                    height: 22
                    size: 13
                    align: Qt.AlignLeft
                    tag: "leaguePrizePool"
                }
                Amount {
                    anchors.left: parent.left
                    height: 34
                    iconPath: ".rewardTypeRibbon"
                    size: 19
                    maxWidth: 236
                    path: ".rewardAmountText"
                }
            }
        }
    }
}
