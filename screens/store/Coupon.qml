import QtQuick
import "../kit"

Dialog {
    titleTag: "couponPanelTitle"
    tint: "teal"

    Item {
        width: 300
        height: 190

        Rays {
            anchors.centerIn: parent
            width: 280
        }
        Picture {
            anchors.centerIn: parent
            size: 190
            name: "ticket"
        }
    }
    Figure {
        path: ".couponText1"
        size: 40
    }
    Body {
        path: ".couponText2"
    }
    Chip {
        path: ".couponTimerText"
    }
    BigButton {
        width: 260
        path: ".couponButton"
        icon: "shop"
        tag: "couponPanelUse"
    }
}
