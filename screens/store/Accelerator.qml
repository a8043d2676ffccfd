import QtQuick
import Tollbrisk
import "../kit"

Dialog {
    titleTag: "acceleratorTitle"
    tint: "blue"
    frameWidth: 510
    spacing: 9
    overlay: Burst {
        x: 270
        y: 380
        path: ".bought"
        icon: "offer/rocket"
    }

    Chip {
        path: ".timerText"
    }
    Body {
        tag: "acceleratorText"
        size: 18
    }
    Rows {
        path: ".acceleratorItemList"
        columns: 3

        Section {
            id: tier

            readonly property int number: rowIndex + 1

            path: "."
            width: 140
            height: 216

            Card {
                anchors.fill: parent
                tint: tier.widget.state === "taken" ? "green" : tier.widget.state === "ready" ? "blue" : "night"
            }
            Rays {
                x: 5
                width: 130
                visible: tier.widget.state !== "locked"
            }
            Picture {
                x: 70 - size / 2
                y: 60 - size / 2
                size: 58 + 14 * tier.number
                name: "offer/rocket"
                effect: tier.widget.state === "locked" ? "grey" : ""
            }
            Picture {
                x: 98
                y: 4
                size: 38
                name: tier.widget.state === "taken" ? "check" : tier.widget.state === "locked" ? "lock" : ""
            }
            Figure {
                x: 8
                y: 108
                width: 124
                height: 44
                size: 30
                path: ".acceleratorText"
            }
            BigButton {
                x: 9
                y: 152
                width: 122
                height: 52
                path: ".buyButton"
                icon: "token"
            }
            Caption {
                x: 8
                y: 158
                width: 124
                height: 40
                size: 20
                visible: tier.widget.state === "taken"
                tag: "acceleratorOn"
            }
        }
    }
    Line {
        Bar {
            width: 250
            path: ".sliderIndexImage"
        }
        Amount {
            path: ".sliderRewardText"
            icon: "crown"
            size: 26
            maxWidth: 170
        }
    }
    Body {
        path: ".factorVipText"
        size: 15
    }
    Inset {
        width: 440
        height: table.height + 16
        dark: true

        Stack {
            id: table
            y: 8
            spacing: 0

            Row {
                Repeater {
                    model: ["bet", "acceleratorTier1", "acceleratorTier2", "acceleratorTier3", "acceleratorFinal"]

                    Caption {
                        width: 84
                        height: 30
                        size: 14
                        color: Theme.gold
                        tag: modelData
                    }
                }
            }
            Rows {
                path: ".guide"
                spacing: 0

                Rows {
                    path: ".bets"
                    columns: 5
                    spacing: 0

                    Caption {
                        width: 84
                        height: 28
                        size: 14
                        path: ".text"
                    }
                }
            }
        }
    }
}
