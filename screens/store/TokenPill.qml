import QtQuick
import "../kit"

TapArea {
    width: 92
    height: 32
    path: ".pillButton"

    Pill {
        anchors.fill: parent
        icon: "token"
        path: ".tokenCountText"
    }
}
