import QtQuick
import "../kit"

Dialog {
    titleTag: "desktopAdvertTitle"
    tint: "night"

    Picture {
        name: "video"
        size: 160
    }
    Body {
        tag: "desktopAdvertText"
    }
    Bar {
        path: ".progress"
        width: 360
    }
}
