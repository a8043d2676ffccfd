import QtQuick

// A hand whose fingertip taps at (x, y), with a speech bubble that stays on the page. Its finger points up, unless
// `turn` (clockwise, in degrees) turns it about the fingertip: a hand turned 180 comes from above and leaves clear the
// caption under the spot, as on a button at the foot of the page; one turned 90 or -90 comes from the side.
Section {
    id: root

    property alias tag: words.tag
    property alias text: words.text
    property alias textPath: words.path
    // Whether the bubble hangs under the hand, for a spot near the top.
    property bool below: y < 240
    property real turn: 0
    property real beat: 0

    Rectangle {
        anchors.centerIn: parent
        width: 30 + 60 * root.beat
        height: width
        radius: width / 2
        color: "transparent"
        border.width: 5
        border.color: "white"
        opacity: 1 - root.beat
    }
    Item {
        rotation: root.turn

        Picture {
            x: -40 + 6 * Math.sin(root.beat * Math.PI)
            y: -6 + 18 * Math.sin(root.beat * Math.PI)
            name: "hand"
            size: 100
        }
    }
    Rectangle {
        id: bubble

        x: Math.max(14 - root.x, Math.min(-width / 2, 526 - width - root.x))
        y: root.below ? 134 : -height - (Math.abs(root.turn) > 90 ? 118 : 56)
        visible: words.text !== ""
        width: 320
        height: words.height + 32
        radius: 22
        color: Theme.cream
        border.width: 4
        border.color: Theme.ink

        Picture {
            x: Math.max(20, Math.min(-bubble.x - 18, bubble.width - 56))
            y: root.below ? 5 - height : bubble.height - 5
            width: 36
            height: 24
            rotation: root.below ? 180 : 0
            name: "kit/bubble_tail"
        }
        Body {
            id: words
            anchors.centerIn: parent
            width: 288
        }
    }
    NumberAnimation on beat  {
        from: 0
        to: 1
        duration: 900
        loops: Animation.Infinite
        running: root.visible
    }
}
