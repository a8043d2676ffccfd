import QtQuick
import "../kit"

// The picture at the head of a dialog, swaying in its light.
Item {
    id: root

    property alias name: picture.name

    width: 260
    height: 150

    Rays {
        anchors.centerIn: parent
        width: root.height * 1.5
    }
    Picture {
        id: picture

        width: root.width
        height: root.height

        SequentialAnimation on rotation  {
            loops: Animation.Infinite

            NumberAnimation {
                from: -3
                to: 3
                duration: 1300
                easing.type: Easing.InOutSine
            }
            NumberAnimation {
                from: 3
                to: -3
                duration: 1300
                easing.type: Easing.InOutSine
            }
        }
    }
}
