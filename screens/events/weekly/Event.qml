import QtQuick
import "../../kit"

Sheet {
    id: root

    titlePath: ".challengeHeader"
    tint: widget.state || "teal"
    backdrop: "events/bunting"

    Stack {
        spacing: 12

        Item {
            width: 200
            height: parts.count > 3 ? 130 : 236

            Rays {
                anchors.centerIn: parent
                width: parent.height * 2
            }
            Picture {
                anchors.centerIn: parent
                size: parent.height * 0.9
                path: ".eventIconObj"

                SequentialAnimation on rotation  {
                    loops: Animation.Infinite

                    NumberAnimation {
                        to: 7
                        duration: 1200
                        easing.type: Easing.InOutSine
                    }
                    NumberAnimation {
                        to: -7
                        duration: 1200
                        easing.type: Easing.InOutSine
                    }
                }
            }
        }
        Chip {
            width: 176
            height: 36
            path: ".challengeTimer"
        }
        Meter {
            width: 480
            height: 84
        }
        Caption {
            width: 490
            height: 36
            size: 19
            tag: "eventHowTo"
        }
        Rows {
            id: parts
            path: ".parts"
            spacing: 6

            Card {
                width: 480
                height: parts.count > 3 ? 58 : 66

                Row {
                    anchors.left: parent.left
                    anchors.leftMargin: 12
                    y: parent.height / 2 - 26
                    spacing: -8

                    Repeater {
                        model: play.widget.value

                        Picture {
                            size: 48
                            path: ".icon"
                        }
                    }
                }
                Body {
                    id: play
                    anchors.left: parent.left
                    anchors.leftMargin: 150
                    y: (parent.height - height) / 2 - 2
                    width: 220
                    align: Qt.AlignLeft
                    path: ".text"
                }
                Amount {
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    y: (parent.height - height) / 2 - 2
                    size: 24
                    iconPath: "WeeklyEventView.eventIconObj"
                    path: ".countText"
                }
            }
        }
        Line {
            BigButton {
                width: 234
                height: 60
                tint: "purple"
                icon: "gift"
                tag: "eventPrizes"
                path: ".detailButton"
            }
            BigButton {
                width: 234
                height: 60
                tint: "purple"
                icon: "trophy"
                tag: "leaderboard"
                path: ".boardButton"
            }
        }
        BigButton {
            width: 280
            height: 74
            tag: "play"
            path: ".playButton"
        }
    }
}
