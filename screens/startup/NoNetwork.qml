import QtQuick
import "../kit"

Stop {
    titleTag: "loaderNoNetTitle"
    textTag: "loaderNoNetText"
    icon: "icon/antenna"
    tint: "blue"

    BigButton {
        width: 260
        path: ".retryButton"
        tag: "retry"
    }
}
