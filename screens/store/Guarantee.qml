import QtQuick
import "../kit"

Dialog {
    titleTag: "guaranteeTitle"
    tint: "green"
    spacing: 10

    Line {
        Picture {
            size: 120
            name: "offer/seal"
        }
        Figure {
            path: ".minFactorText"
            size: 60
        }
    }
    Body {
        path: ".noteBox"
        size: 18
    }
    Bar {
        width: 360
        path: ".sliderImage"
        icon: "wheel/icon"
    }
    Chip {
        width: 400
        icon: "check"
        path: ".guaranteeActiveBox"
    }
    Stack {
        path: ".lockImage"
        spacing: 4

        Picture {
            size: 80
            name: "lock"
        }
        Body {
            tag: "guaranteeNoPack"
            size: 18
        }
    }
    Stack {
        path: ".packBox"
        spacing: 8

        Title {
            width: 400
            size: 24
            path: ".productNameText"
        }
        OfferGoods {
        }
        Body {
            path: ".itemTextOff"
            size: 16
        }
        BigButton {
            width: 260
            path: ".buyButton"
        }
    }
    Body {
        path: ".guaranteeUseText"
        size: 15
    }
    Chip {
        path: ".timerText"
    }
}
