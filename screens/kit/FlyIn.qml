import QtQuick

// Icons that fly in with their count: the cue's value of them set out 0.3 s after it plays, one every 0.05 s, and the
// cue's text shows at `countAt` 0.14 s after the last has set out, for 0.68 s. The rules show what they brought added
// halfway through that.
Item {
    id: root

    property alias path: icons.path
    readonly property alias cue: icons.cue
    property alias toPath: icons.toPath
    property point countAt
    property real countSize: 40

    FlyTo {
        id: icons

        objectName: "icons"
        count: cue.value
        delay: 300
        gap: 50
    }
    FloatUp {
        objectName: "count"
        x: root.countAt.x
        y: root.countAt.y
        path: root.path
        size: root.countSize
        // Its own cue's value, which is already new when the cue plays.
        delay: icons.delay + icons.gap * cue.value + 140
        shown: 680
    }
}
