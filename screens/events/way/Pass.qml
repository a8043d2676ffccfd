import QtQuick
import Tollbrisk
import "../../kit"

Dialog {
    titleTag: "wayPass"
    tint: "gold"
    ribbonTint: "purple"

    Halo {
        width: 220
        height: 150
        glow: 280
        name: "way/pass"
        size: 190
    }
    Body {
        path: ".headerText"
    }
    Haul {
        path: ".packItems"
        tint: "gold"
    }
    Body {
        tag: "wayPassNote"
        size: 16
    }
    BigButton {
        width: 290
        path: ".buyButton"
    }
}
