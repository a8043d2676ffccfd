import QtQuick
import Tollbrisk
import "../../kit"

Dialog {
    titleTag: "wayClaimTitle"
    tint: "orange"

    Body {
        tag: "wayClaim"
    }
    Haul {
        path: ".claimItems"
    }
    BigButton {
        path: ".claimButton"
        tag: "collect"
    }
}
