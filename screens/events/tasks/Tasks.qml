import QtQuick
import Tollbrisk
import "../../kit"
import ".."

Sheet {
    titleTag: "taskTitle"
    tint: "teal"
    ribbonTint: "orange"
    backdrop: "tasks/backdrop"
    helpPath: ".promoteButton"

    Bar {
        id: track
        x: 30
        y: 122
        width: 480
        height: 30
        path: ".sliderMain"
        tint: "gold"
    }
    Section {
        id: prizes
        x: track.x
        width: track.width
        path: ".mainRewards"

        Repeater {
            model: prizes.widget.count

            Item {
                readonly property int steps: 35
                readonly property real along: Math.min(prizes.width * cap.widget.value / steps, prizes.width - 36)

                Scope.path: prizes.widget.fullPath + "." + index
                x: (App.rightToLeft ? prizes.width - along : along) - width / 2
                width: 92
                height: 120

                Rays {
                    anchors.centerIn: tile
                    width: 170
                }
                Picture {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 100
                    width: 32
                    height: 22
                    name: "kit/bubble_tail"
                }
                TapArea {
                    id: tile
                    width: 92
                    height: 105
                    path: ".button"

                    RewardTile {
                        size: 92
                        path: "."
                        iconPath: ".icon"
                        textPath: ".text"
                        tint: ["blue", "purple", "gold"][index % 3]
                    }
                }
                Badge {
                    id: cap
                    x: App.rightToLeft ? parent.width - width + 8 : -8
                    path: ".capText"
                    tint: "orange"
                }
            }
        }
    }
    Rows {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 166
        path: ".levelButtons"
        columns: 0
        spacing: 5

        Section {
            id: level
            width: tab.width
            height: 54
            path: "."

            Tab {
                id: tab
                width: selected ? 126 : 58
                path: ".button"
                text: selected ? App.text("level") + " " + widget.text : widget.text
                tint: selected ? "gold" : level.widget.state === "current" ? "green" : "night"
            }
            Picture {
                anchors.right: parent.right
                y: -7
                size: 22
                name: level.widget.state === "locked" ? "lock" : level.widget.state === "passed" ? "check" : ""
            }
        }
    }
    Caption {
        anchors.left: parent.left
        anchors.leftMargin: 22
        y: 227
        width: 130
        height: 32
        align: Qt.AlignLeft
        path: ".taskIdText"
        size: 15
    }
    Line {
        anchors.right: parent.right
        anchors.rightMargin: 20
        y: 227
        height: 32

        Caption {
            tag: "taskLevelEnds"
            size: 15
        }
        Chip {
            path: "TaskManager.timerText"
        }
    }
    Rows {
        x: 18
        y: 268
        path: ".items"
        spacing: 6

        TaskRow {
        }
    }
    Line {
        x: 18
        y: 760
        height: 80

        LotteryTerms {
            id: terms
            width: 412
            path: ".moneyBox"
        }
        Inset {
            width: 412
            height: 78
            visible: !terms.visible
            dark: true

            Body {
                anchors.centerIn: parent
                width: 380
                tag: "taskDes"
                size: 18
                light: true
            }
        }
        IconButton {
            path: ".boardButton"
            icon: "trophy"
            size: 78
            tint: "purple"
        }
    }
}
