import QtQuick
import "../kit"

Stack {
    width: 508

    ShopHeader {
        tag: "shopTitleCharge"
        tint: "green"
    }
    Body {
        light: true
        size: 17
        tag: "chargeText"
    }
    Chip {
        path: ".timerText"
    }
    Rows {
        path: ".chargePacks"
        columns: 3
        spacing: 10

        PackTile {
            tint: "teal"
            icons: ["charge"]
            tier: rowIndex + 1
        }
    }
}
