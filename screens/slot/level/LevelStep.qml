import QtQuick
import Tollbrisk
import "../../kit"

// Two levels, and an arrow from the lower to the higher.
Line {
    property alias fromPath: lower.path
    property alias toPath: higher.path

    spacing: 8

    LevelCard {
        id: lower
        tint: "blue"
    }
    Picture {
        visible: higher.visible
        name: "arrow"
        size: 52
        mirror: App.rightToLeft

        SequentialAnimation on scale  {
            loops: Animation.Infinite

            NumberAnimation {
                to: 1.15
                duration: 500
                easing.type: Easing.InOutSine
            }
            NumberAnimation {
                to: 0.9
                duration: 500
                easing.type: Easing.InOutSine
            }
        }
    }
    LevelCard {
        id: higher
        tint: "gold"
    }
}
