import QtQuick

// The cue's text and picture rise from (x, y) and fade.
Effect {
    id: root

    property string icon: cue.picture
    property real size: 30
    // How far it rises before it has faded.
    property real rise: 90

    duration: 1300

    Amount {
        x: -width / 2
        y: -height / 2 - root.rise * root.progress
        visible: root.playing
        icon: root.icon
        text: root.cue.text
        size: root.size
        scale: Math.min(1, 0.5 + root.progress * 5)
        opacity: Math.min(1, 4 * (1 - root.progress))
    }
}
