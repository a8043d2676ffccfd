import QtQuick
import "../kit"

// Coins that leap up and fly to their counter, and elixir that has been won.
Item {
    Burst {
        x: 270
        y: 520
        path: ".coinParticles"
        about: "Wallets.currentcCoinText"
        count: cue.value < 100 ? 0 : cue.value / 10
    }
    FlyTo {
        x: 270
        y: 520
        path: ".coinParticles"
        count: 3 + cue.value / 25
        toPath: "Wallets.currentcCoinText"
    }
    FlyTo {
        x: 270
        y: 480
        path: ".elixirFadeObject"
        count: 8
        to: Qt.point(150, 666)
        about: "Wallets.elixirSlider"
    }
    FloatUp {
        x: 270
        y: 500
        path: ".elixirFadeObject"
        about: "Wallets.elixirSlider"
        size: 48
    }
}
