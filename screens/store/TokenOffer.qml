import QtQuick
import "../kit"

Dialog {
    titleTag: "tokenOfferTitle"
    tint: "teal"

    Body {
        tag: "tokenOfferText"
    }
    Pill {
        icon: "token"
        path: ".tokenCountText"
    }
    Rows {
        path: ".tokenPacks"
        columns: 2
        spacing: 16

        PackTile {
            width: 190
            tint: rowIndex === 3 ? "purple" : "blue"
            icons: ["token"]
            tier: [1, 2, 3, 5][rowIndex]
            noteTag: rowIndex === 3 ? "shopBestValue" : ""
        }
    }
}
