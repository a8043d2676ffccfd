import QtQuick
import "../kit"

Dialog {
    titleTag: "creditTitle"
    tint: "teal"

    Title {
        width: 400
        path: ".productText"
    }
    Goods {
    }
    Figure {
        size: 34
        path: ".priceText"
    }
    Body {
        tag: "creditText"
    }
    Amount {
        icon: "charge"
        size: 22
        ink: Theme.forest
        path: ".creditText"
    }
    BigButton {
        width: 340
        icon: "charge"
        tag: "creditPay"
        path: ".creditButton"
    }
    BigButton {
        width: 340
        height: 56
        tint: "blue"
        tag: "creditPayCash"
        path: ".cashButton"
    }
}
