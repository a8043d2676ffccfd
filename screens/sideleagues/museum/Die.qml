import QtQuick
import Tollbrisk
import "../../kit"

// A die centred on (x, y). At its cue it leaps, tumbles, and settles on the cue's value.
Effect {
    id: root

    property alias tint: body.tint
    property int sense: 1
    readonly property bool tumbling: playing && progress < 0.7
    readonly property int face: tumbling ? 1 + (Math.floor(progress * 16) * 5 + sense + 1) % 6 : cue.value || 5
    // The pips of each face, as cells of a three by three grid.
    readonly property var pips: [[4], [2, 6], [2, 4, 6], [0, 2, 6, 8], [0, 2, 4, 6, 8], [0, 2, 3, 5, 6, 8]]

    duration: 1000
    rotation: sense * (8 + 720 * (1 - Math.pow(1 - progress, 3)))
    scale: 1 + 0.9 * (1 - progress) * Math.abs(Math.sin(3 * Math.PI * progress))

    Surface {
        id: body

        anchors.centerIn: parent
        width: 58
        height: 60
        radius: 13
        lip: 4

        Repeater {
            model: root.pips[root.face - 1]

            Rectangle {
                x: 9.5 + 14 * (modelData % 3)
                y: 8.5 + 14 * Math.floor(modelData / 3)
                width: 11
                height: 11
                radius: 5.5
                color: "white"
                border.color: Theme.ink
            }
        }
    }
}
