import QtQuick
import Tollbrisk
import "../../kit"

// The way score that a mission has just paid. It keeps clear of the reels, for it often comes during a spin.
Item {
    Surface {
        id: tag
        anchors.horizontalCenter: parent.horizontalCenter
        y: 128
        width: 250
        height: 70
        radius: 30
        tint: "purple"

        Line {
            anchors.centerIn: parent

            Picture {
                path: ".fadeChocolateIcon"
                size: 46
            }
            Amount {
                path: ".fadeChocolateText"
                icon: "way/chocolate"
            }
        }
        PopIn {
            target: tag
        }
    }
}
