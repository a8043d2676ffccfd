import QtQuick
import "../kit"

Dialog {
    titlePath: ".title"
    tint: "blue"
    frameWidth: 460

    Halo {
        path: ".image"
    }
    Body {
        path: ".text"
    }
    BigButton {
        path: ".ok"
        tag: "ok"
    }
}
