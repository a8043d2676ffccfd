import QtQuick
import "../../kit"

// A pet that lives by its button's state: it bounces awake, breathes asleep, and rocks in its egg.
TapArea {
    id: root

    readonly property string mood: widget.state
    property real beat: 0
    readonly property real wave: Math.sin(beat * 2 * Math.PI)

    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true
    height: width

    Picture {
        y: root.mood === "awake" ? -root.height * 0.025 * Math.abs(root.wave) : 0
        size: root.width
        name: root.widget.picture
        effect: root.mood === "locked" ? "grey" : ""
        transformOrigin: Item.Bottom
        scale: root.mood === "asleep" ? 1 + 0.02 * root.wave : 1
        rotation: ({
                "awake": 2 * root.wave,
                "egg": 6 * Math.sin(root.beat * 10 * Math.PI) * Math.max(0, root.wave),
                "hatching": 10 * Math.sin(root.beat * 30 * Math.PI)
            })[root.mood] ?? 0
    }
    Picture {
        anchors.centerIn: parent
        visible: root.mood === "locked"
        name: "lock"
        size: root.width * 0.34
    }
    Repeater {
        model: root.mood === "asleep" ? 3 : 0

        Caption {
            readonly property real rise: (root.beat + index / 3) % 1

            x: root.width * (0.62 + 0.2 * rise)
            y: root.height * (0.36 - 0.34 * rise)
            text: "z"
            size: root.width * 0.15
            scale: 0.6 + 0.7 * rise
            opacity: Math.min(1, 4 * (1 - rise))
        }
    }
    NumberAnimation on beat  {
        from: 0
        to: 1
        duration: 2400
        loops: Animation.Infinite
        running: root.visible
    }
}
