import QtQuick
import Tollbrisk
import "../../kit"

Sheet {
    titleTag: "duelHistory"
    tint: "red"
    backdrop: "duel/arena"

    Rows {
        id: list

        x: 10
        y: 4
        width: 520
        height: Math.min(implicitHeight, 780)
        path: ".duelResultList"
        spacing: 10
        emptyTag: "duelHistoryEmpty"

        Item {
            width: 500
            height: 138

            Link {
                id: row
                path: "."
            }
            Surface {
                anchors.fill: parent
                radius: 24
                tint: row.state === "win" ? "green" : row.state === "lose" ? "night" : "blue"
            }
            PastSide {
                Scope.path: row.fullPath + ".side1"
                anchors.left: parent.left
                anchors.leftMargin: 10
            }
            PastSide {
                Scope.path: row.fullPath + ".side2"
                anchors.right: parent.right
                anchors.rightMargin: 10
            }
            Stack {
                x: 190
                y: 8
                width: 120
                spacing: 0

                Picture {
                    size: 54
                    name: row.state === "win" ? "trophy" : row.state === "lose" ? "icon/heart_broken" : "icon/handshake"
                }
                Title {
                    width: 120
                    height: 34
                    size: 20
                    path: ".descriptionText"
                }
                Chip {
                    width: 116
                    height: 24
                    icon: ""
                    path: ".timeText"
                }
            }
        }
    }
    // Under a short list, the arena says what the list holds.
    Body {
        anchors.top: list.bottom
        anchors.topMargin: 18
        x: 30
        width: 480
        tag: "duelHistoryNote"
        light: true
        visible: list.count > 0
    }
}
