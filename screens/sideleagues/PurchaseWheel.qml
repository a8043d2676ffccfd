import QtQuick
import Tollbrisk
import "../kit"
import "../store"

Sheet {
    titlePath: ".titleText"
    tint: "pink"

    Link {
        id: currency
        path: ".currencyIcon"
    }
    Body {
        x: 30
        y: 580
        width: 480
        height: 80
        light: true
        size: 22
        tag: "wheelOfferText"
    }
    Rays {
        x: -60
        y: -6
        width: 660
    }
    PrizeWheel {
        x: 30
        y: 90
        size: 480
        hubIcon: currency.picture
    }
    BigButton {
        x: 110
        y: 700
        width: 320
        height: 90
        path: ".wheelButton"
    }
    Link {
        id: prize
        path: ".prizeText"
    }
    Banner {
        y: 280
        opacity: prize.text ? 1 : 0
        icon: currency.picture
        text: prize.text
        tint: "night"
    }
}
