import QtQuick
import Tollbrisk

// The base of one-shot effects: `progress` runs from 0 to 1 whenever the cue at `path` plays, or on play().
// It waits while a dialog lies over what it is about, by default its own cue's screen, so that it never plays unseen
// or crosses a dialog's text on its way to something under it.
Item {
    id: root

    property alias path: source.path
    readonly property alias cue: source
    property int duration: 1000
    property real progress: 0
    readonly property alias playing: run.running
    property alias about: subject.path
    readonly property bool held: App.covering >= 0 && App.covered(about ? subject.fullPath : source.fullPath)
    property bool waiting: false

    function play() {
        waiting = held;
        if (!waiting)
            run.restart();
    }

    // One that a dialog comes over halfway stops where it is, and one that lies over the dialog hides meanwhile.
    visible: !(held && about !== "")
    onHeldChanged: {
        if (held && run.running)
            run.pause();
        else if (!held && run.paused)
            run.resume();
        else if (!held && waiting)
            play();
    }

    Link {
        id: source
        onPlayed: root.play()
    }
    Link {
        id: subject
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
