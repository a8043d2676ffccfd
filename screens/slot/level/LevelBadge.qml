import QtQuick
import "../../kit"

// The player's framed face and level on the pages.
TapArea {
    width: 62
    height: 56
    path: ".levelButton"

    Avatar {
        anchors.centerIn: parent
        size: 50
        path: ".avatar"
        framePath: ".frameAvatar"
        levelPath: ".accountVipText"
    }
}
