import QtQuick
import "../../kit"

Item {
    Surface {
        id: slab
        x: 110
        y: 128
        width: 320
        height: 58
        radius: 28
        tint: "teal"

        Line {
            anchors.centerIn: parent

            Picture {
                name: "tasks/scroll"
                size: 56
            }
            Caption {
                width: Math.min(implicitWidth, 220)
                path: ".completeNotifyIndexText"
                size: 19
            }
        }
        PopIn {
            target: slab
        }
    }
}
