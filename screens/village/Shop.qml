import QtQuick
import "../kit"

Dialog {
    titlePath: ".villageNumberTextS"
    tint: "wood"
    frameWidth: 510
    spacing: 8

    Bar {
        width: 400
        path: ".buildCountSlider"
        icon: "star"
        tint: "gold"
    }
    Rows {
        path: ".items"
        spacing: 5

        ShopRow {
        }
    }
    Line {
        path: ".sumPriceBox"

        Body {
            tag: "villageTotalPrice"
            wrap: false
            size: 17
        }
        Amount {
            path: ".sumPriceText"
            icon: "coin"
            size: 19
            ink: Theme.rust
            maxWidth: 230
        }
    }
}
