import QtQuick
import Tollbrisk
import "../kit"

Dialog {
    id: root

    titlePath: ".title"
    tint: widget.state || "purple"

    Body {
        path: ".note"
        visible: text !== ""
    }
    Chip {
        path: ".reachedText"
        icon: "trophy"
    }
    Rows {
        width: 420
        height: Math.min(implicitHeight, 570)
        path: ".eventItemList"
        spacing: 0
        current: Math.min(reached.value, count - 1)

        Section {
            id: line

            readonly property string mark: widget.state

            width: 408
            height: 88
            path: "."

            Rectangle {
                anchors.horizontalCenter: number.horizontalCenter
                width: 16
                height: parent.height
                color: line.mark === "locked" ? "#d3a565" : line.mark === "passed" ? "#46b81e" : Theme.gold
            }
            Surface {
                id: number
                anchors.left: parent.left
                y: 17
                width: 52
                height: 52
                radius: 26
                lip: 3
                tint: line.mark === "locked" ? "night" : line.mark === "passed" ? "green" : "gold"

                Caption {
                    anchors.centerIn: parent
                    path: ".indexText"
                }
            }
            Card {
                anchors.right: parent.right
                y: 4
                width: 346
                height: 80
                tint: line.mark === "passed" ? "grey" : line.mark === "current" ? "gold" : root.tint

                Amount {
                    anchors.left: parent.left
                    anchors.leftMargin: 12
                    y: 37 - height / 2
                    iconPath: ".stateIcon"
                    path: ".checkPointText"
                    size: 19
                    maxWidth: 140
                }
                Amount {
                    anchors.right: parent.right
                    anchors.rightMargin: 24
                    y: 37 - height / 2
                    iconPath: ".reward.icon"
                    path: ".reward.text"
                    size: 26
                    maxWidth: 165
                }
                Picture {
                    anchors.right: parent.right
                    anchors.rightMargin: -2
                    y: -4
                    size: 30
                    name: line.mark === "passed" ? "check" : line.mark === "locked" ? "lock" : ""
                }
            }
        }
    }
    overlay: Link {
        id: reached
        path: ".reachedText"
    }
}
