import QtQuick
import Tollbrisk
import "../../kit"

// The face that the player chooses, between the buttons that step round all of them.
Line {
    property alias size: avatar.size

    spacing: 22

    IconButton {
        path: ".preButton"
        icon: "arrow"
        flipped: !App.rightToLeft
    }
    Avatar {
        id: avatar
        path: ".avatarObject"
    }
    IconButton {
        path: ".nextButton"
        icon: "arrow"
        flipped: App.rightToLeft
    }
}
