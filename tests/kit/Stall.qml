import QtQuick
import "../../screens/kit"

Dialog {
    titleTag: "prize"

    Pill {
        path: ".coins"
        icon: "coin"
    }
    Input {
        path: ".name"
    }
    Rows {
        path: ".rows"
        width: parent.width
        height: 150
        emptyTag: "nothingHere"
        followsEnd: true

        Card {
            width: 400
            height: 70

            Amount {
                x: 10
                y: 10
                path: ".text"
                iconPath: ".icon"
            }
            BigButton {
                x: 240
                width: 150
                path: ".take"
                tag: "collect"
            }
        }
    }
    Wheel {
        path: ".rows"
        turnPath: ".turn"
        size: 340
    }
    overlay: Item {
        x: 270
        y: 480

        Burst {
            path: ".won"
        }
        FloatUp {
            path: ".won"
        }
        FlyTo {
            path: ".won"
            toPath: "Stall.coins"
        }
    }
}
