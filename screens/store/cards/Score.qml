import QtQuick
import "../../kit"

Item {
    Surface {
        id: slab
        anchors.horizontalCenter: parent.horizontalCenter
        y: 104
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
