import QtQuick
import Tollbrisk
import "../../kit"

// The notice that a task is done lies under the game's notice, over the roof of the machine. Over a dialog it keeps to
// a band that the dialog leaves free, below the game's own notice.
Item {
    Surface {
        id: slab
        x: 110
        y: App.dialogShown ? NoticeBand.top(height, 1) : 212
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
