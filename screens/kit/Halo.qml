import QtQuick
import "../../kit"

// A picture that floats in rays of light.
Item {
    property alias name: picture.name

    width: 220
    height: 170

    Rays {
        anchors.centerIn: parent
        width: 250
    }
    Picture {
        id: picture
        anchors.horizontalCenter: parent.horizontalCenter
        size: 160

        SequentialAnimation on y  {
            loops: Animation.Infinite

            NumberAnimation {
                from: 0
                to: 10
                duration: 1100
                easing.type: Easing.InOutSine
            }
            NumberAnimation {
                from: 10
                to: 0
                duration: 1100
                easing.type: Easing.InOutSine
            }
        }
    }
}
