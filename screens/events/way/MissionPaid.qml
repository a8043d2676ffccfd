import QtQuick
import Tollbrisk
import "../../kit"

// The way score that a mission has just paid. It keeps clear of the reels, for it often comes during a spin, and of the
// notices above it, which the same spin may bring.
Item {
    Surface {
        id: tag
        anchors.horizontalCenter: parent.horizontalCenter
        y: 276
        width: 190
        height: 52
        radius: 24
        tint: "purple"
        // It belongs to the pages: a dialog that comes in the moment it shows hides it at once.
        visible: !App.dialogShown

        Line {
            anchors.centerIn: parent

            Picture {
                path: ".fadeChocolateIcon"
                size: 34
            }
            Amount {
                path: ".fadeChocolateText"
                icon: "way/chocolate"
                size: 20
            }
        }
        PopIn {
            target: tag
        }
    }
}
