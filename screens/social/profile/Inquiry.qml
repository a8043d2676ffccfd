import QtQuick
import "../../kit"

Dialog {
    titleTag: "inquiryTitle"
    tint: "teal"
    frameWidth: 460

    Picture {
        size: 100
        name: "icon/magnifier"
    }
    Body {
        size: 16
        wrap: false
        path: ".idText"
    }
    Body {
        tag: "inquiryText"
    }
    Amount {
        path: ".priceText"
        icon: "token"
    }
    BigButton {
        path: ".inquiryButton"
        tag: "inquiryTitle"
    }
}
