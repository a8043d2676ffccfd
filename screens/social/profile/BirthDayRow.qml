import QtQuick
import "../../kit"

TapArea {
    width: 420
    height: 60
    path: ".editButton"

    Card {
        anchors.fill: parent
    }
    Line {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -2

        Picture {
            size: 38
            name: "icon/cake"
        }
        Body {
            width: 150
            height: 34
            size: 18
            align: Qt.AlignLeft
            tag: "birthDateTitle"
            opacity: 0.7
        }
        Body {
            width: 170
            height: 34
            size: 19
            align: Qt.AlignRight
            path: ".dateText"
        }
    }
}
