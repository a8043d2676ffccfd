import QtQuick
import Tollbrisk
import "../../kit"

// The three pets in a row; the one in the middle is the largest.
Item {
    id: root

    readonly property real spacing: 190

    Scope.path: "PetGalleryScrollManager"
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true
    width: 540
    height: 350
    clip: true

    Link {
        id: scroll
        path: ".petScroll"
    }
    Link {
        id: boxes
        path: ".petBox"
    }
    Rays {
        x: 110
        y: 10
        width: 320
    }
    Repeater {
        model: boxes.count

        Item {
            readonly property real away: index - 2 * scroll.x
            readonly property real near: Math.max(0, 1 - Math.abs(away))

            Scope.path: boxes.fullPath + "." + index
            x: (root.width - width) / 2 + away * root.spacing
            y: 20 + 10 * near
            z: near
            width: 260
            height: 300
            transformOrigin: Item.Bottom
            scale: 0.57 + 0.43 * near

            Picture {
                y: 222
                width: 260
                height: 78
                name: "pet/pedestal"
            }
            PetFigure {
                width: 260
                path: ".figure"
            }
            Chip {
                x: 61
                y: 266
                path: ".descriptionTimeText"
            }
            Hand {
                x: 160
                y: 160
                path: ".handHelp"
            }
            Burst {
                x: 130
                y: 170
                path: ".hatch"
                icon: "star"
                reach: 170
            }
        }
    }
    IconButton {
        x: 12
        y: 90
        z: 2
        path: ".previousButton"
        icon: "arrow"
        flipped: true
    }
    IconButton {
        x: 472
        y: 90
        z: 2
        path: ".nextButton"
        icon: "arrow"
    }
}
