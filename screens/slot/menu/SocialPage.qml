import QtQuick
import "../../kit"

Dialog {
    titleTag: "socialPageTitle"
    tint: "pink"

    Halo {
        width: 170
        height: 140
        glow: 210
        name: "icon/camera"
        size: 120
    }
    Body {
        tag: "socialPageText"
    }
    Line {
        RewardTile {
            size: 124
            icon: "coins"
            textPath: ".coinText"
        }
        RewardTile {
            size: 124
            icon: "elixir"
            textPath: ".elixirText"
        }
    }
    BigButton {
        width: 290
        path: ".visitButton"
        tag: "socialPageVisit"
    }
}
