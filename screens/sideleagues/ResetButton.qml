import QtQuick
import "../kit"

// The button of a PaidReset, above the stake's in a GameScreen's scene.
IconButton {
    x: 20
    y: 600
    size: 52
    path: ".resetButton"
    icon: "side/restart"
    tint: "orange"
}
