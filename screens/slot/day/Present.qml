import QtQuick
import "../../kit"

// A gift box that wiggles in its rays for as long as it waits to be opened.
Item {
    id: root

    property real size: 150
    property bool waiting: true

    width: size
    height: size

    Rays {
        anchors.centerIn: parent
        visible: root.waiting
        width: root.size * 1.4
    }
    Picture {
        anchors.centerIn: parent
        size: root.size * 0.9
        name: "gift"
        effect: root.waiting ? "" : "grey"

        SequentialAnimation on rotation  {
            running: root.waiting && root.visible
            loops: Animation.Infinite
            alwaysRunToEnd: true

            NumberAnimation {
                to: 9
                duration: 110
            }
            NumberAnimation {
                to: 0
                duration: 700
                easing.type: Easing.OutElastic
            }
            PauseAnimation {
                duration: 700
            }
        }
    }
}
