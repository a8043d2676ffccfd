import QtQuick
import "../kit"

// The goods of a pack, side by side.
Rows {
    path: ".goods"
    columns: 4

    RewardTile {
        tint: "purple"
        iconPath: ".icon"
        textPath: ".text"
    }
}
