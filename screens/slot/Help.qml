import QtQuick
import "../kit"

Dialog {
    titlePath: ".title"
    tint: "blue"
    frameWidth: 460

    Item {
        width: 200
        height: 170

        Rays {
            anchors.centerIn: parent
            width: 250
        }
        Picture {
            anchors.centerIn: parent
            size: 160
            path: ".image"
        }
    }
    Body {
        path: ".text"
    }
    BigButton {
        path: ".ok"
        tag: "ok"
    }
}
