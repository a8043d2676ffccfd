import QtQuick
import Tollbrisk
import "../kit"

// The way from a finished village to the next, which is unlocked at its end.
Item {
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    Link {
        id: way
        path: ".wayPath"
    }
    Link {
        id: reveal
        path: ".reveal"
    }
    Dim {
        Picture {
            anchors.fill: parent
            name: "village/sea"
            fillMode: Image.PreserveAspectCrop
        }
    }
    Rays {
        anchors.centerIn: next
        width: 560
        opacity: reveal.value
    }
    Item {
        x: 190
        y: 640
        width: 320 * way.value
        height: 64
        clip: true
        transformOrigin: Item.TopLeft
        rotation: -62

        Picture {
            width: 320
            height: 64
            path: ".wayPicture"
        }
    }
    Picture {
        x: 30
        y: 600
        size: 270
        path: ".villageIconCurrent"

        MapNumber {
            x: 112
            y: 236
            tint: "green"
            path: ".villageTextCurrent"
        }
    }
    Picture {
        id: next
        x: 240
        y: 140
        size: 270
        path: ".villageIconLocked"
        scale: 1 + 0.15 * Math.sin(Math.PI * reveal.value)

        Picture {
            size: 270
            path: ".villageIconNext"
            opacity: reveal.value
        }
        Section {
            path: ".lockObject"

            Picture {
                x: 90
                y: 90
                size: 90
                name: "lock"
                rotation: way.value === 1 ? 14 : 0

                Behavior on rotation  {
                    SpringAnimation {
                        spring: 6
                        damping: 0.05
                    }
                }
            }
        }
        MapNumber {
            x: 112
            y: 236
            tint: reveal.value > 0 ? "red" : "grey"
            path: ".villageTextNext"
        }
    }
    Title {
        x: 20
        y: 230
        width: 210
        wrap: true
        size: 26
        path: ".villageNameNext"
        opacity: reveal.value
    }
    Avatar {
        x: 170 + 110 * way.value
        y: 590 - 215 * way.value - 22 * Math.abs(Math.sin(way.value * 5 * Math.PI))
        size: 64
        path: ".traveller"
    }
    Ribbon {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 36
        width: 440
        tag: "villageJourney"
    }
}
