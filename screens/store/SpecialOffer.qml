import QtQuick
import "../kit"

Dialog {
    titlePath: ".titleText"
    tint: "pink"
    ribbonTint: "purple"

    Picture {
        width: 420
        height: 240
        path: ".banner"

        Confetti {
            anchors.fill: parent
            clip: true
            running: true
        }
    }
    OfferGoods {
    }
    Body {
        path: ".limitedText"
    }
    BigButton {
        width: 280
        height: 78
        path: ".buyButton"
    }
}
