import QtQuick
import "../kit"

// All the boosts of the running festival, each with its value and its end.
Sheet {
    titleTag: "festivalTitle"
    backdrop: "offer/carnival"

    Rows {
        x: 20
        y: 40
        width: 500
        height: 800
        spacing: 6
        path: ".items"

        Card {
            width: 490
            height: 92

            Picture {
                id: picture
                anchors.left: parent.left
                anchors.leftMargin: 10
                y: 7
                size: 74
                path: ".icon"
            }
            Body {
                anchors.left: picture.right
                anchors.leftMargin: 10
                y: 6
                width: 256
                height: 76
                size: 18
                align: Qt.AlignLeft
                path: ".text"
            }
            Figure {
                anchors.horizontalCenter: time.horizontalCenter
                y: 4
                width: 118
                height: 48
                size: 28
                path: ".valueText"
            }
            Chip {
                id: time
                anchors.right: parent.right
                anchors.rightMargin: 10
                y: 53
                width: 120
                height: 26
                path: ".timerText"
            }
        }
    }
}
