import QtQuick
import Tollbrisk
import "../../kit"
import ".."

// Ten boxes on a round table in the mansion's hall.
GameScreen {
    id: root

    bannerY: 0

    Motes {
        anchors.fill: parent
        color: "#ffe9a8"
    }
    Slider {
    }
    Moved {
        id: table

        readonly property real reach: 190

        x: 4
        y: 84
        width: 532
        height: 532
        path: ".rotary"

        Picture {
            anchors.fill: parent
            name: "mansion/table"
        }
        Section {
            id: blur

            anchors.fill: parent
            path: ".rotaryBlur"

            Picture {
                anchors.fill: parent
                name: "mansion/blur"
            }
        }
        Link {
            id: boxes
            path: ".itemList"
        }
        Repeater {
            model: boxes.rows

            Box {
                readonly property real angle: 2 * Math.PI * index / boxes.count

                x: (table.width - width) / 2 + table.reach * Math.sin(angle)
                y: (table.height - height) / 2 - table.reach * Math.cos(angle)
                rotation: -table.rotation
                opacity: blur.visible ? 0 : 1
                Scope.path: boxes.fullPath + "." + index
            }
        }
    }
    Emblem {
        anchors.centerIn: table
        size: 190
        name: "mansion/house"
    }
    Prompt {
        tag: "mansionPick"
    }
}
