import QtQuick
import Tollbrisk
import "../../kit"

// The notice that a task is done lies under the top of the page. Over a dialog it keeps to the foot of the page, as the
// game's notices do, clear of the dialog's title and close.
Item {
    Surface {
        id: slab
        x: 110
        y: App.dialogShown ? 960 - height - 16 : 128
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
