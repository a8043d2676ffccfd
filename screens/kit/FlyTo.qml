import QtQuick
import Tollbrisk

// Coins, or the cue's picture, scatter at (x, y) and fly one after another to the point `to` of the parent.
Effect {
    id: root

    property string icon: cue.picture || "coin"
    property int count: 10
    property point to
    // The full path of a widget to fly to, in place of `to`.
    property string toPath

    about: toPath
    duration: 1100
    onPlayingChanged: {
        if (playing && toPath)
            to = App.centreOf(toPath, parent);
    }

    Repeater {
        model: root.playing ? root.count : 0

        Picture {
            readonly property real t: Math.max(0, Math.min(1, (root.progress - 0.35 * index / root.count) / 0.65))
            readonly property point swing: Qt.point(Math.random() * 320 - 160, Math.random() * 200 - 40)

            x: 2 * t * (1 - t) * swing.x + t * t * (root.to.x - root.x) - width / 2
            y: 2 * t * (1 - t) * swing.y + t * t * (root.to.y - root.y) - height / 2
            visible: t > 0 && t < 1
            name: root.icon
            size: 52
            scale: Math.min(t * 6, 1.15 - 0.5 * t)
        }
    }
}
