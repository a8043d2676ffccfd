import QtQuick
import "../../kit"

IconButton {
    size: 52
    path: ".menuButton"
    icon: "menu"
    tint: "purple"

    Badge {
        path: ".notifyText"
    }
}
