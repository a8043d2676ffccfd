import QtQuick
import Tollbrisk
import "../kit"

// One reel: a paper drum, and the strip of symbols that runs over it.
Rectangle {
    id: reel

    readonly property real cell: 88

    width: 112
    height: 220
    clip: true
    color: "#fffaea"

    Link {
        id: strip
        path: ".strip"
    }
    Link {
        id: cells
        path: ".itemList"
    }
    Item {
        y: reel.height / 2 - (strip.y + 0.5) * reel.cell

        Repeater {
            model: cells.count

            Picture {
                x: 14
                y: index * reel.cell + 2
                size: 84
                path: ".itemList." + index + ".itemImage"
                visible: Math.abs(index - strip.y) < 2
                effect: strip.state === "blurred" ? "blur" : ""
            }
        }
    }
    Rectangle {
        anchors.fill: parent
        border.color: "#50743a1a"
        gradient: Gradient {
            GradientStop {
                position: 0
                color: "#d0402038"
            }
            GradientStop {
                position: 0.3
                color: "#00b08050"
            }
            GradientStop {
                position: 0.7
                color: "#00b08050"
            }
            GradientStop {
                position: 1
                color: "#d0402038"
            }
        }
    }
}
