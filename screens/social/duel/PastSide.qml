import QtQuick
import "../../kit"

TapArea {
    width: 170
    height: 132
    path: ".profileButton"

    Avatar {
        x: 10
        y: 12
        size: 66
        path: ".avatar"
        framePath: ".frame"
    }
    Figure {
        x: 84
        y: 14
        width: 84
        height: 40
        path: ".scoreText"
    }
    Caption {
        x: 84
        y: 52
        width: 84
        height: 24
        size: 13
        path: ".tryText"
    }
    Title {
        x: 6
        y: 86
        width: 158
        height: 34
        size: 19
        path: ".nameText"
    }
}
