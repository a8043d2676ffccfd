import QtQuick
import "../../kit"

// A balloon that sways as it rises, and bursts into its reward.
Section {
    path: "."

    Moved {
        path: ".place"

        TapArea {
            id: body
            x: -width / 2
            y: -height / 2
            width: 120
            height: 120
            path: ".body"

            Picture {
                x: 40
                y: 112
                width: 40
                height: 90
                visible: !cargo.widget.shown
                name: "balloon/rope"
                transformOrigin: Item.Top
                rotation: -2.5 * body.rotation
            }
            Picture {
                size: 120
                name: body.widget.picture
            }
            Section {
                id: cargo
                path: ".cargo"

                Picture {
                    x: 32
                    y: 22
                    size: 58
                    path: ".cargo"
                }
            }
            SequentialAnimation on rotation  {
                running: body.visible
                loops: Animation.Infinite

                NumberAnimation {
                    to: 6
                    duration: 900
                    easing.type: Easing.InOutSine
                }
                NumberAnimation {
                    to: -6
                    duration: 900
                    easing.type: Easing.InOutSine
                }
            }
        }
        Burst {
            path: ".balloonPop"
            count: 10
            reach: 130
        }
        FloatUp {
            path: ".rewardObject"
            shown: 2200
        }
    }
}
