import QtQuick
import "../kit"

Dialog {
    titleTag: "congratulations"
    tint: "gold"
    backdrop: Confetti {
        anchors.fill: parent
        running: true
    }

    Body {
        path: ".welcomeText"
        size: 22
    }
    Line {
        Prize {
            icon: "coin_pile"
            path: ".completeRewardCoinText"
            tint: "orange"
        }
        Prize {
            icon: "elixir_pile"
            path: ".completeRewardElixirText"
            tint: "purple"
        }
    }
    BigButton {
        path: ".completeRewardButton"
        tag: "collect"
    }

    component Prize: Card {
        property alias icon: picture.name
        property alias path: amount.path

        width: 196
        height: 220
        radius: 24

        Rays {
            anchors.centerIn: picture
            width: 186
        }
        Picture {
            id: picture
            x: 28
            y: 20
            size: 140
        }
        Figure {
            id: amount
            x: 10
            y: 162
            width: 176
            height: 44
            size: 26
        }
    }
}
