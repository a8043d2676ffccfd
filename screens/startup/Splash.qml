import QtQuick
import "../kit"

// The title picture, which the boot and the loader share.
Item {
    width: 540
    height: 960
    clip: true

    Item {
        anchors.fill: parent
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true

        Picture {
            anchors.fill: parent
            name: "splash/sky"
        }
        Rays {
            anchors.centerIn: logo
            width: 720
            opacity: 0.55
        }
        Picture {
            y: 400
            width: 540
            height: 560
            name: "splash/valley"
        }
        Picture {
            id: logo
            x: 125
            y: 40
            size: 290
            name: "slot/logo"
        }
        Repeater {
            model: [["shield", 22, 92, 72, -14], ["attack", 444, 84, 76, 12], ["coin", 58, 226, 50, 10], ["raid", 436, 222, 68, -10]]

            Picture {
                required property var modelData
                required property int index
                property real lift: 0

                name: modelData[0]
                x: modelData[1]
                y: modelData[2] - lift
                size: modelData[3]
                rotation: modelData[4]

                SequentialAnimation on lift  {
                    loops: Animation.Infinite

                    NumberAnimation {
                        to: 14
                        duration: 1100 + 170 * index
                        easing.type: Easing.InOutSine
                    }
                    NumberAnimation {
                        to: 0
                        duration: 1100 + 170 * index
                        easing.type: Easing.InOutSine
                    }
                }
            }
        }
        Picture {
            x: 66
            y: 648
            size: 130
            name: "coin_pile"
        }
        Picture {
            x: 346
            y: 648
            size: 126
            name: "elixir_pile"
        }
        Picture {
            x: 175
            y: 596
            size: 190
            name: "chest/open"
        }
    }
    Title {
        x: 30
        y: 296
        width: 480
        height: 130
        tag: "loaderTitle"
        size: 78
        color: "#fff6a8"
        footColor: "#ffa51f"
        outline: 8
    }
    Ribbon {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 418
        width: 400
        scale: 0.85
        tag: "loaderMotto"
    }
}
