import QtQuick
import "../kit"
import "../startup"

Dialog {
    titlePath: ".titleText"
    tint: "orange"

    DownloadableImage {
        width: 420
        height: 240
        path: ".banner"
    }
    OfferGoods {
    }
    Line {
        Body {
            tag: "offerEndsIn"
        }
        Chip {
            path: ".timerText"
        }
    }
    BigButton {
        width: 280
        height: 78
        path: ".buyButton"
    }
}
