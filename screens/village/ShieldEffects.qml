import QtQuick
import "../kit"

// Shields that fly from the reels to their row, and the elixir for those that find no room.
Item {
    FlyTo {
        x: 270
        y: 500
        path: ".shieldItem"
        count: cue.value
        toPath: "shieldManager.row"
    }
    FloatUp {
        x: 270
        y: 640
        path: ".elixirAddText"
        about: "Wallets.elixirSlider"
        size: 42
    }
}
