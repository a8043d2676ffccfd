import QtQuick
import Tollbrisk

// Coins, or the cue's picture, scatter at (x, y) and fly one after another to the point `to` of the parent: the
// first `delay` ms after the cue, the next ones `gap` ms apart, each for `flight` ms.
Effect {
    id: root

    property string icon: cue.picture || "coin"
    property int count: 10
    property point to
    // The full path of a widget to fly to, in place of `to`.
    property string toPath
    property int delay: 0
    // By default they set out over the first third of the whole.
    property real gap: 385 / Math.max(1, count)
    property int flight: 715

    about: toPath
    duration: delay + gap * count + flight
    onPlayingChanged: {
        if (playing && toPath)
            to = App.centreOf(toPath, parent);
    }

    Repeater {
        model: root.playing ? root.count : 0

        Picture {
            readonly property real t: Math.max(0, Math.min(1, (root.progress * root.duration - root.delay - root.gap * index) / root.flight))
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
