import QtQuick
import ".."
import "../../kit"

Dialog {
    titleTag: "inviteTitle"
    tint: "orange"

    Emblem {
        name: "social/letter"
    }
    Body {
        path: ".codeRewardText"
    }
    Card {
        width: 300
        height: 100
        tint: "purple"

        Caption {
            y: 6
            width: parent.width
            height: 28
            tag: "inviteYourCode"
        }
        Figure {
            y: 32
            width: parent.width
            height: 56
            path: ".codeText"
            size: 38
        }
    }
    BigButton {
        width: 300
        path: ".shareButton"
        tag: "socialShare"
        icon: "heart"
    }
    Inset {
        width: 420
        height: ladder.height + 28

        Stack {
            id: ladder

            x: 10
            y: 12
            width: 400
            spacing: 8

            Body {
                path: ".goalText"
            }
            Amount {
                path: ".rewardAmountText"
                icon: "charge"
            }
            Bar {
                width: 350
                path: ".sliderImage"
                icon: "heart"
            }
        }
    }
    BigButton {
        width: 260
        height: 58
        path: ".enterCodeButton"
        tag: "inviteEnter"
        tint: "blue"
    }
    Line {
        path: ".inviterGetBox"

        Picture {
            name: "check"
            size: 32
        }
        Body {
            tag: "inviteUsed"
            wrap: false
        }
    }
}
