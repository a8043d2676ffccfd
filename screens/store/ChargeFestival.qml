import QtQuick
import "../kit"

Dialog {
    titleTag: "chargeFestivalTitle"
    tint: "teal"
    frameWidth: 516

    Body {
        tag: "chargeFestivalText"
    }
    Rows {
        path: ".festivalPacks"
        columns: 0
        spacing: 6

        PackTile {
            width: 144
            tint: "blue"
            icons: ["charge"]
            tier: rowIndex + 3
        }
    }
    Chip {
        path: ".timerText"
    }
}
