import QtQuick
import ".."
import "../../kit"

Dialog {
    titlePath: ".title"
    tint: "gold"
    frameWidth: 460

    Emblem {
        name: "social/letter"
    }
    Input {
        path: ".pageInput"
        tag: "sponsorIdHint"
        maximumLength: 32
    }
    BigButton {
        path: ".submitButton"
        tag: "send"
    }
}
