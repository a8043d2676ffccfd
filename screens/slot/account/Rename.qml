import QtQuick
import "../../kit"

Dialog {
    titleTag: "changeNameTitle"
    tint: "orange"
    frameWidth: 460

    Picture {
        size: 90
        name: "icon/pencil"
    }
    Body {
        tag: "changeNameText"
    }
    Input {
        path: ".villageName"
        tag: "changeNameHint"
        maximumLength: 24
    }
    Body {
        path: ".nameError"
        size: 18
        color: Theme.tones("red").main
    }
    Amount {
        path: ".changeElixirRequirement"
        icon: "elixir"
    }
    BigButton {
        path: ".confirmButton"
        tag: "confirm"
    }
}
