import QtQuick
import Tollbrisk
import "../kit"

// The shields that the player holds, each in a hollow of its own.
Item {
    width: 140
    height: 40

    Inset {
        y: 2
        width: 140
        height: 36
        radius: 18
        dark: true
    }
    Link {
        id: cells
        path: ".shieldCells"
    }
    Row {
        anchors.centerIn: parent
        spacing: (130 - 40 * cells.count) / Math.max(1, cells.count - 1)

        Repeater {
            model: cells.count

            Item {
                Scope.path: cells.fullPath + "." + index
                width: 40
                height: 40

                Picture {
                    anchors.centerIn: parent
                    size: 30
                    name: "shield"
                    effect: "grey"
                    opacity: 0.35
                }
                Picture {
                    id: shield
                    size: 40
                    name: "shield"
                    path: ".shield"
                }
                PopIn {
                    target: shield
                    from: 1.8
                }
            }
        }
    }
}
