import QtQuick
import Tollbrisk

// The base of one-shot effects: `progress` runs from 0 to 1 whenever the cue at `path` plays, or on play().
Item {
    id: root

    property alias path: source.path
    readonly property alias cue: source
    property int duration: 1000
    property real progress: 0
    readonly property alias playing: run.running

    function play() {
        run.restart();
    }

    Link {
        id: source
        onPlayed: root.play()
    }
    NumberAnimation {
        id: run
        target: root
        property: "progress"
        from: 0
        to: 1
        duration: root.duration
    }
}
