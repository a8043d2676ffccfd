import QtQuick
import "../kit"

Dialog {
    id: root
    titleTag: "optionalTitle"
    tint: widget.state === "coin" ? "blue" : widget.state === "pet" ? "orange" : "purple"

    Body {
        path: ".descriptionText"
    }
    Card {
        width: 400
        height: 310
        radius: 26
        tint: root.tint

        Rays {
            anchors.centerIn: heap
            width: 280
        }
        Heap {
            id: heap
            anchors.horizontalCenter: parent.horizontalCenter
            y: 28
            size: 210
            tier: 5
            icons: [root.widget.state === "pet" ? "xp" : root.widget.state || "elixir"]
        }
        Figure {
            x: 20
            y: 238
            width: 360
            height: 60
            size: 42
            path: ".amountText"
        }
    }
    BigButton {
        width: 280
        height: 76
        path: ".optionalItem"
    }
}
