import QtQuick
import "../../kit"

// The face of the TeamPlayerRow of the nearest scope, which opens the profile.
TapArea {
    width: 58
    height: width
    path: ".profileButton"

    Avatar {
        size: parent.width
        path: ".avatar"
        framePath: ".frame"
    }
}
