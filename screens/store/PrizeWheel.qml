import QtQuick
import Tollbrisk
import "../kit"

// A PrizeWheel of the rules, by its path: streaks while it runs fast, and sparks where it stops.
Wheel {
    id: root

    property string wheelPath: ".wheel"

    path: wheelPath + ".items"
    turnPath: wheelPath + ".rotary"
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    Link {
        id: blur
        path: root.wheelPath + ".rotaryBlur"
    }
    Picture {
        anchors.centerIn: parent
        name: "wheel/streaks"
        seeThrough: true
        size: root.reach * 2
        opacity: blur.shown ? 1 : 0
        visible: opacity > 0

        Behavior on opacity  {
            NumberAnimation {
                duration: 400
            }
        }
        RotationAnimation on rotation  {
            running: blur.shown
            from: 360
            to: 0
            duration: 450
            loops: Animation.Infinite
        }
    }
    Burst {
        x: root.size / 2
        y: root.size * 0.18
        path: root.wheelPath + ".stopped"
        icon: "kit/spark"
        // They leap no higher than about a quarter of the wheel, and so keep off the words above it.
        reach: root.size * 0.23
    }
}
