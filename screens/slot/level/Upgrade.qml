import QtQuick
import "../../kit"

Dialog {
    titleTag: "vipTitle"
    spacing: 10

    // The stars of a new level rise from the cards, and stay under the ribbon, however tall the dialog is.
    Item {
        width: step.width
        height: step.height

        LevelStep {
            id: step
            fromPath: ".current"
            toPath: ".next"
        }
        Burst {
            x: step.width / 2
            y: step.height / 2
            path: ".risen"
            reach: 90
        }
        FloatUp {
            x: step.width / 2
            y: step.height / 2
            path: ".risen"
            size: 48
            rise: 60
        }
    }
    Body {
        visible: complete.widget.shown
        tag: "vipEndMessage1"

        Section {
            id: complete
            path: ".completeBox"
        }
    }
    Stack {
        path: ".elixirRequiresBox"
        spacing: 10

        Line {
            Body {
                tag: "prize"
                wrap: false
            }
            Amount {
                path: ".starText"
                icon: "star"
                size: 24
            }
        }
        Body {
            tag: "vipPourHint"
            size: 18
        }
        Chip {
            width: 320
            path: ".festivalValueText"
            icon: "gift"
        }
        Bar {
            width: 370
            height: 38
            path: ".elixirSlider"
            icon: "elixir"
            tint: "pink"
        }
        Line {
            Body {
                tag: "vipBalance"
                size: 18
                wrap: false
            }
            Amount {
                path: ".elixirCountText"
                icon: "elixir"
                size: 20
                ink: Theme.rust
            }
        }
        BigButton {
            width: 260
            path: ".useButton"
            tag: "vipUse"
            icon: "elixir"
        }
        Inset {
            visible: days.text !== ""
            width: 410
            height: 78

            Stack {
                anchors.centerIn: parent
                spacing: 0

                Line {
                    height: 34

                    Body {
                        tag: "vipDays"
                        size: 17
                        wrap: false
                    }
                    Amount {
                        id: days
                        path: "VipManager.dayCounterText"
                        icon: "calendar"
                        size: 18
                        ink: Theme.rust
                    }
                }
                Line {
                    height: 34

                    Body {
                        tag: "vipDayStart"
                        size: 17
                        wrap: false
                    }
                    Chip {
                        height: 28
                        path: "VipManager.dayCountTimeText"
                    }
                }
            }
        }
    }
    Line {
        BigButton {
            width: 196
            height: 54
            path: ".galleryButton"
            tag: "vipFrames"
            icon: "crown"
            tint: "blue"
        }
        BigButton {
            width: 196
            height: 54
            path: ".factorButton"
            tag: "vipFactors"
            icon: "gift"
            tint: "orange"
        }
    }
}
