import QtQuick

// A ring of beads that turns while the player waits.
Item {
    id: root

    width: 72
    height: width

    Repeater {
        model: 8

        Rectangle {
            readonly property real angle: index * Math.PI / 4

            width: root.width * (0.12 + index * 0.02)
            height: width
            x: root.width * (0.5 + 0.38 * Math.cos(angle)) - width / 2
            y: root.width * (0.5 + 0.38 * Math.sin(angle)) - width / 2
            radius: width / 2
            border.width: 2
            border.color: Theme.ink
            color: Qt.tint(Theme.tones("purple").light, Qt.alpha(Theme.gold, index / 7))
        }
    }
    NumberAnimation on rotation  {
        from: 0
        to: 360
        duration: 1100
        loops: Animation.Infinite
        running: root.visible
    }
}
