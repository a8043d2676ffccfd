import QtQuick
import "../kit"

// The goods of an order, side by side.
Rows {
    id: root
    property real size: 92
    path: ".goods"
    columns: 0
    spacing: 5

    RewardTile {
        size: root.size
        tint: "night"
        iconPath: ".icon"
        textPath: ".text"
    }
}
