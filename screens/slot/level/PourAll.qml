import QtQuick
import "../../kit"

Dialog {
    titleTag: "vipPourAllTitle"
    tint: "pink"
    frameWidth: 450

    Picture {
        size: 140
        name: "elixir_pile"
    }
    Body {
        path: ".notifyText"
    }
    BigButton {
        path: ".useAllButton"
        tag: "vipPourAll"
    }
}
