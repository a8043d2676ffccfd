import QtQuick
import Tollbrisk
import "../../kit"
import ".."
import "../../store"

// A winged wheel that hovers above the clouds.
GameScreen {
    id: root

    // From 0 to 1 and back, with each beat of the wings.
    property real beat: 0

    bannerY: 400

    Cloud {
        y: 70
        width: 150
        opacity: 0.6
        crossing: 70000
        phase: 0.3
    }
    Cloud {
        y: 430
        width: 210
        opacity: 0.8
        crossing: 46000
        phase: 0.8
    }
    Slider {
    }
    Item {
        x: 270
        y: 346 - 8 * root.beat

        Repeater {
            model: [1, -1]

            Item {
                transform: Scale {
                    xScale: modelData
                }

                Picture {
                    x: -272
                    y: -252
                    width: 150
                    height: 124
                    name: "sky/wing"
                    transformOrigin: Item.BottomRight
                    rotation: 16 - 18 * root.beat
                }
            }
        }
        PrizeWheel {
            anchors.centerIn: parent
            size: 476
            rim: "sky/rim"
            hubIcon: root.look.currencyIcon
            tints: ["purple", "blue", "night", "purple", "teal", "pink", "purple", "blue", "night", "purple", "teal", "night"]
        }
    }
    Repeater {
        model: [[40, 530, 200], [300, 530, 200], [150, 548, 240]]

        Picture {
            x: modelData[0] + (index - 1) * 6 * root.beat
            y: modelData[1]
            width: modelData[2]
            height: width / 2
            name: "sky/cloud"
        }
    }
    ResetButton {
    }
    PlayButton {
        path: ".rotButton"
        icon: root.look.currencyIcon
    }
    SequentialAnimation on beat  {
        loops: Animation.Infinite

        NumberAnimation {
            to: 1
            duration: 1100
            easing.type: Easing.InOutSine
        }
        NumberAnimation {
            to: 0
            duration: 1500
            easing.type: Easing.InOutSine
        }
    }
}
