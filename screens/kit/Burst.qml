import QtQuick

// Coins, or the cue's picture, leap from (x, y) and fall.
Effect {
    id: root

    property string icon: cue.picture || "coin"
    property int count: 18
    property real reach: 240

    duration: 1200

    Repeater {
        model: root.playing ? root.count : 0

        Picture {
            readonly property real drift: Math.random() * 2 - 1
            readonly property real leap: 2 + Math.random() * 2

            x: drift * root.reach * root.progress - width / 2
            y: root.reach * root.progress * (4 * root.progress - leap) - height / 2
            name: root.icon
            size: 48
            scale: Math.min(1, root.progress * 8) * leap / 3.4
            rotation: drift * 400 * root.progress
            opacity: Math.min(1, 5 * (1 - root.progress))
        }
    }
}
