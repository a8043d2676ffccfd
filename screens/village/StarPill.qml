import QtQuick
import "../kit"

TapArea {
    width: 104
    height: 40
    path: ".starButton"

    Pill {
        width: 104
        icon: "star"
        path: ".starText"
    }
}
