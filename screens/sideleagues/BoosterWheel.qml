import QtQuick
import Tollbrisk
import "../kit"
import "../store"

Sheet {
    titleTag: "boosterTitle"
    tint: "teal"

    Body {
        x: 30
        y: 0
        width: 480
        height: 60
        light: true
        tag: "boosterText"
    }
    Rays {
        x: -60
        y: 0
        width: 660
    }
    PrizeWheel {
        x: 30
        y: 96
        size: 480
        hubIcon: "booster"
    }
    Line {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 596
        height: 130
        spacing: 8

        Repeater {
            model: [["side/booster_score", "boosterScoreText"], ["side/booster_factor", "boosterFactorText"], ["side/booster_currency", "boosterCurrencyText"]]

            Inset {
                width: 164
                height: 126
                dark: true

                Picture {
                    x: 56
                    y: 6
                    size: 52
                    name: modelData[0]
                }
                Body {
                    x: 6
                    y: 60
                    width: 152
                    height: 60
                    size: 15
                    light: true
                    tag: modelData[1]
                }
            }
        }
    }
    BigButton {
        x: 130
        y: 750
        width: 280
        height: 86
        path: ".boosterSpinButton"
        tag: "spin"
    }
}
