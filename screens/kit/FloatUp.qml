import QtQuick

// The cue's text and picture rise from (x, y) and fade, `delay` ms after the cue plays.
Effect {
    id: root

    property string icon: cue.picture
    property real size: 30
    // How far it rises before it has faded.
    property real rise: 90
    property int delay: 0
    // How long it is seen.
    property int shown: 1300
    // From 0 when it comes to 1 when it has gone.
    readonly property real seen: Math.max(0, (progress * duration - delay) / shown)

    duration: delay + shown

    Amount {
        x: -width / 2
        y: -height / 2 - root.rise * root.seen
        visible: root.playing && root.progress * root.duration >= root.delay
        icon: root.icon
        text: root.cue.text
        size: root.size
        scale: Math.min(1, 0.5 + root.seen * 5)
        opacity: Math.min(1, 4 * (1 - root.seen))
    }
}
