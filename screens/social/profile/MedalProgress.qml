import QtQuick
import "../../kit"

Sheet {
    titleTag: "medalsTitle"
    ribbonTint: "orange"

    Rows {
        x: 10
        y: 4
        width: 520
        height: 846
        path: ".medalItemListSlider"

        Card {
            width: 500
            height: 122
            radius: 22

            Medal {
                anchors.left: parent.left
                anchors.leftMargin: 12
                y: 8
                size: 90
            }
            Column {
                anchors.right: parent.right
                anchors.rightMargin: 16
                y: 6
                width: 368

                Body {
                    width: parent.width
                    height: 38
                    size: 21
                    wrap: false
                    align: Qt.AlignLeft
                    path: ".medalName"
                }
                Body {
                    width: parent.width
                    height: 30
                    size: 16
                    wrap: false
                    align: Qt.AlignLeft
                    path: ".medalDescription"
                }
                Line {
                    anchors.left: parent.left
                    spacing: 6

                    Bar {
                        width: next.visible ? 318 : 368
                        height: 30
                        path: ".slider"
                        tint: next.visible ? "green" : "gold"
                    }
                    Chip {
                        id: next
                        width: 44
                        icon: ""
                        path: ".medalLevelTextNext"
                    }
                }
            }
        }
    }
}
