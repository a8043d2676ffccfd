import QtQuick

// Coloured paper falls through its area once: on a cue, or when `running` turns true.
Effect {
    id: root

    property bool running: false

    duration: 3200
    onRunningChanged: {
        if (running)
            play();
    }

    Repeater {
        model: root.playing ? 48 : 0

        Rectangle {
            readonly property real lane: Math.random()
            readonly property real speed: 1 + Math.random()
            readonly property real sway: root.progress * 12 * speed + index

            x: lane * root.width + 24 * Math.sin(sway)
            y: root.height * (root.progress * speed * 1.2 - index / 160) - 20
            visible: y > 0 && y < root.height
            width: 10
            height: 3 + 14 * Math.abs(Math.cos(sway))
            rotation: sway * 40
            antialiasing: true
            color: Theme.tones(Theme.festive[index % Theme.festive.length]).light
            opacity: Math.min(1, 6 * (1 - root.progress))
        }
    }
}
