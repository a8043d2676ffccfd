import QtQuick
import Tollbrisk

// The base of one-shot effects: `progress` runs from 0 to 1 whenever the cue at `path` plays, or on play().
// One that lies outside an open dialog waits until the dialog has gone, so that nothing flies over its text.
Item {
    id: root

    property alias path: source.path
    readonly property alias cue: source
    property int duration: 1000
    property real progress: 0
    readonly property alias playing: run.running
    property bool inDialog: false
    readonly property bool held: App.dialogShown && !inDialog
    property bool waiting: false

    function play() {
        waiting = held;
        if (!waiting)
            run.restart();
    }

    onHeldChanged: {
        if (!held && waiting)
            play();
    }
    Component.onCompleted: {
        for (let outer = parent; outer; outer = outer.parent) {
            if (outer.stageLayer) {
                inDialog = outer.modal;
                return;
            }
        }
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
