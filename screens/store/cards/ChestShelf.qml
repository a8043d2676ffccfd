import QtQuick
import "../../kit"

// The three chests for sale, 504 by 176.
Rows {
    columns: 3
    spacing: 9

    Card {
        width: 162
        height: 176
        tint: ["#e8a860", "gold", "purple"][rowIndex] ?? "paper"

        Rays {
            anchors.centerIn: chest
            width: 136
        }
        Picture {
            id: chest
            anchors.horizontalCenter: parent.horizontalCenter
            y: 24
            path: ".chestImage"
            size: 98
        }
        Caption {
            x: 8
            y: 4
            width: parent.width - 16
            height: 28
            path: ".chestName"
            size: 15
        }
        IconButton {
            anchors.right: parent.right
            anchors.rightMargin: 4
            y: 34
            path: ".helpButton"
            icon: "info"
            size: 34
        }
        BigButton {
            x: 8
            y: 118
            width: parent.width - 16
            height: 46
            path: ".buyButton"
            icon: "coin"
        }
    }
}
