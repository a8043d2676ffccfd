import QtQuick
import Tollbrisk
import "../../kit"

// The score that a chest brought, under the top of the page. Over a dialog it keeps to a band that the dialog leaves
// free, below the game's notice and the task's.
Item {
    Surface {
        id: slab
        anchors.horizontalCenter: parent.horizontalCenter
        y: App.dialogShown ? NoticeBand.top(height, 2) : 104
        width: line.width + 48
        height: 72
        radius: 30
        tint: "night"

        Line {
            id: line
            anchors.centerIn: parent

            Caption {
                tag: "cardBoardTitle"
            }
            Amount {
                path: ".fadeCardScoreText"
                icon: "trophy"
                size: 26
            }
        }
    }
    PopIn {
        target: slab
    }
}
