import QtQuick
import Tollbrisk
import "../kit"

// One village on the map: finished, current or locked.
TapArea {
    id: root

    property real mapHeight
    property bool drawn
    property string avatar
    readonly property bool current: row.state === "current"

    x: place.x
    y: mapHeight - place.y
    width: 200
    height: 200
    path: ".mapIcon"

    Link {
        id: row
        path: "."
    }
    Link {
        id: place
        path: ".place"
    }
    Item {
        anchors.fill: parent
        visible: root.drawn

        Rays {
            anchors.centerIn: parent
            width: 300
            visible: root.current
        }
        Picture {
            size: 200
            name: root.drawn ? root.widget.picture : ""
        }
        Picture {
            x: 72
            y: 70
            size: 56
            visible: row.state === "locked"
            name: "lock"
        }
        Surface {
            x: 20
            y: 168
            width: 186
            height: 34
            radius: 14
            lip: 3
            tint: row.state === "locked" ? "night" : "wood"

            Caption {
                x: 22
                width: 156
                height: 29
                size: 14
                path: ".nameText"
            }
        }
        MapNumber {
            x: -6
            y: 163
            path: ".mapNumberText"
            tint: root.current ? "red" : row.state === "locked" ? "grey" : "green"
        }
        Avatar {
            x: 138
            size: 60
            visible: root.current
            name: root.current ? root.avatar : ""

            SequentialAnimation on y  {
                running: root.current
                loops: Animation.Infinite

                NumberAnimation {
                    to: -14
                    duration: 600
                    easing.type: Easing.InOutSine
                }
                NumberAnimation {
                    to: 2
                    duration: 600
                    easing.type: Easing.InOutSine
                }
            }
        }
    }
}
