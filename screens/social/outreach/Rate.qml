import QtQuick
import "../../kit"

Dialog {
    titleTag: "rateTitle"

    Item {
        width: 400
        height: 120

        Repeater {
            model: 5

            Picture {
                id: star

                readonly property int fromMiddle: index - 2

                x: 200 + fromMiddle * 80 - width / 2
                y: 4 + fromMiddle * fromMiddle * 10
                name: "star"
                size: 100 - Math.abs(fromMiddle) * 13
                rotation: fromMiddle * 12

                PopIn {
                    target: star
                    from: 0
                    duration: 300 + index * 120
                }
            }
        }
    }
    Body {
        tag: "rateText"
    }
    Line {
        RewardTile {
            size: 120
            icon: "coins"
            textPath: ".coinText"
        }
        RewardTile {
            size: 120
            icon: "elixir"
            textPath: ".elixirText"
        }
    }
    BigButton {
        path: ".rateButton"
        tag: "menuRate"
        icon: "star"
    }
}
