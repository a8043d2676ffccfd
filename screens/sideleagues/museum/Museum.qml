import QtQuick
import Tollbrisk
import "../../kit"
import ".."

// A great dial in the museum's hall: exhibits on the blue ring, the hand on the red one, and the dice in the middle.
GameScreen {
    id: root

    // Above the dial, since the winning exhibit can be anywhere on it.
    bannerY: -8

    Picture {
        x: 140
        y: 552
        width: 260
        height: 80
        name: "museum/plinth"
    }
    Slider {
    }
    Item {
        x: 270
        y: 334

        Rectangle {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 10
            width: 510
            height: 510
            radius: 255
            color: Theme.shadow
        }
        Moved {
            id: exhibits

            path: ".ring2.rotary"

            Picture {
                anchors.centerIn: parent
                size: 516
                name: "museum/outer_ring"
            }
            Link {
                id: slots
                path: ".slotList"
            }
            Repeater {
                model: slots.rows

                Exhibit {
                    readonly property real angle: 2 * Math.PI * index / slots.count

                    x: 180 * Math.sin(angle)
                    y: -180 * Math.cos(angle)
                    rotation: -exhibits.rotation
                    Scope.path: slots.fullPath + "." + index
                }
            }
        }
        Moved {
            path: ".ring1.rotary"

            Picture {
                anchors.centerIn: parent
                size: 304
                name: "museum/inner_ring"
                // The drawn ring leaves the corners of its box empty, where the outer exhibits' amounts show.
                seeThrough: true
            }
        }
        Picture {
            anchors.centerIn: parent
            size: 164
            name: "museum/tray"
        }
        Die {
            x: -33
            y: -8
            path: ".ring1.diceObject"
            tint: "red"
            sense: -1
        }
        Die {
            x: 33
            y: 8
            path: ".ring2.diceObject"
            tint: "blue"
        }
    }
    PlayButton {
        path: ".rollButton"
        tag: "museumRoll"
        icon: root.look.currencyIcon
    }
}
