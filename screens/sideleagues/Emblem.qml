import QtQuick
import Tollbrisk
import "../kit"

// A picture that floats in a burst of light.
Item {
    id: root

    property alias name: picture.name
    property real size: 150

    width: size
    height: size

    Rays {
        anchors.centerIn: parent
        width: root.size * 1.6
    }
    Picture {
        id: picture

        size: root.size

        SequentialAnimation on y  {
            loops: Animation.Infinite
            NumberAnimation {
                to: -6
                duration: 1300
                easing.type: Easing.InOutSine
            }
            NumberAnimation {
                to: 4
                duration: 1300
                easing.type: Easing.InOutSine
            }
        }
    }
}
