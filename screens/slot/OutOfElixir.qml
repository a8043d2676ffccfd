import QtQuick
import "../kit"

Dialog {
    titleTag: "outOfElixirTitle"
    frameWidth: 460

    Picture {
        size: 150
        name: "elixir"
        effect: "grey"
    }
    Body {
        path: ".elixirOfferTimerMin"
    }
    BigButton {
        path: ".waitButton"
        tag: "ok"
    }
}
