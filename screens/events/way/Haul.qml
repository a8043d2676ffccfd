import QtQuick
import Tollbrisk
import "../../kit"

// A few rewards as tiles.
Rows {
    id: root

    property string tint: "blue"

    columns: Math.max(1, Math.min(count, count === 4 ? 2 : 3))

    RewardTile {
        iconPath: ".icon"
        textPath: ".text"
        size: 112
        tint: root.tint
    }
}
