import QtQuick
import Tollbrisk
import "../../kit"

// A day of the calendar: today glows and can be tapped, and a claimed one bears the seal.
TapArea {
    id: root

    property bool golden
    readonly property bool taken: day.state === "taken"
    readonly property bool today: day.state === "ready"

    path: ".itemButton"
    width: 134
    height: 132

    Link {
        id: day
        path: "."
    }
    Card {
        anchors.fill: parent
        tint: root.taken ? "grey" : root.today ? "green" : root.golden ? "gold" : "blue"

        Picture {
            anchors.centerIn: parent
            name: "kit/glow"
            size: 120
        }
        Caption {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 3
            height: 28
            path: ".title"
        }
        Rows {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 30
            path: ".rewards"
            columns: 0
            enabled: false
            opacity: root.taken ? 0 : 1

            Item {
                width: 120
                height: 94

                Picture {
                    anchors.horizontalCenter: parent.horizontalCenter
                    path: ".icon"
                    size: 66
                }
                Figure {
                    y: 62
                    width: parent.width
                    height: 30
                    path: ".text"
                    size: 19
                }
            }
        }
        SequentialAnimation on scale  {
            running: root.today
            loops: Animation.Infinite
            alwaysRunToEnd: true

            NumberAnimation {
                to: 1.04
                duration: 500
                easing.type: Easing.InOutSine
            }
            NumberAnimation {
                to: 1
                duration: 500
                easing.type: Easing.InOutSine
            }
        }
    }
    Picture {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 6
        visible: root.taken
        name: "calendar/seal"
        size: 76
        rotation: -12
    }
}
