import QtQuick
import "../kit"

Sheet {
    titlePath: ".title"
    tint: widget.state || "purple"

    Line {
        anchors.horizontalCenter: parent.horizontalCenter
        height: 116

        Halo {
            width: 110
            height: 110
            glow: 190
            path: ".emblem"
            size: 100
        }
        Body {
            width: 360
            height: 104
            visible: text !== ""
            path: ".note"
            light: true
        }
    }
    BoardView {
        x: 16
        y: 126
        width: 508
        height: 716
        path: ".board"
    }
}
