import QtQuick

// A picture in slowly turning light. With `floats` it bobs up and down in its box instead of resting in the middle.
Item {
    id: root

    property alias name: picture.name
    property alias path: picture.path
    property alias size: picture.size
    // How far the light reaches.
    property alias glow: rays.width
    property bool floats: false

    width: 200
    height: 170

    Rays {
        id: rays
        anchors.centerIn: parent
        width: 250
    }
    Picture {
        id: picture
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: root.floats ? undefined : parent.verticalCenter
        size: 160

        SequentialAnimation on y  {
            running: root.floats
            loops: Animation.Infinite

            NumberAnimation {
                from: 0
                to: root.height - picture.size
                duration: 1100
                easing.type: Easing.InOutSine
            }
            NumberAnimation {
                from: root.height - picture.size
                to: 0
                duration: 1100
                easing.type: Easing.InOutSine
            }
        }
    }
}
