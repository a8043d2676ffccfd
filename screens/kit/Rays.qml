import QtQuick

// Slowly turning light behind a prize.
Picture {
    id: root

    width: 400
    height: width
    name: "kit/rays"

    NumberAnimation on rotation  {
        from: 0
        to: 360
        duration: 16000
        loops: Animation.Infinite
        running: root.visible
    }
}
