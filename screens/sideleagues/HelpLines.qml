import QtQuick
import "../kit"

// A list of pictures with a few words each.
Rows {
    spacing: 6

    Inset {
        width: 420
        height: 64

        Picture {
            anchors.left: parent.left
            anchors.leftMargin: 8
            y: 6
            size: 52
            path: ".icon"
        }
        Body {
            anchors.fill: parent
            anchors.margins: 4
            anchors.leftMargin: 68
            size: 17
            align: Qt.AlignLeft
            path: ".text"
        }
    }
}
