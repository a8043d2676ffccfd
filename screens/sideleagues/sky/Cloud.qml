import QtQuick
import "../../kit"

// A cloud that drifts across the page once in `crossing` milliseconds, starting `phase` of the way over.
Picture {
    id: root

    property int crossing: 60000
    property real phase: 0
    property real drift: 0

    x: (phase + drift) % 1 * (540 + width) - width
    height: width / 2
    name: "sky/cloud"

    NumberAnimation on drift  {
        from: 0
        to: 1
        duration: root.crossing
        loops: Animation.Infinite
    }
}
