import QtQuick
import Tollbrisk
import "../kit"

// One building of a VillageView. It touches the ground at (120, 198).
Item {
    id: root

    x: place.x
    y: place.y
    z: place.y
    width: 240
    height: 240

    Link {
        id: place
        path: ".place"
    }
    Link {
        id: image
        path: ".image"
    }
    Picture {
        anchors.fill: parent
        path: ".image"
        transform: [
            Scale {
                id: growth
                origin.x: 120
                origin.y: 198
                yScale: xScale
            },
            Translate {
                x: 12 * Math.sin(hit.progress * 40) * (1 - hit.progress)
            }
        ]
    }
    SequentialAnimation {
        id: regrow

        NumberAnimation {
            target: growth
            property: "xScale"
            to: 0
            duration: 400
        }
        PauseAnimation {
            duration: 850
        }
        NumberAnimation {
            target: growth
            property: "xScale"
            to: 1
            duration: 450
            easing.type: Easing.OutBack
        }
    }
    // Smoke rises from a damaged building.
    Repeater {
        model: image.state === "damaged" && root.visible ? 3 : 0

        Picture {
            property real rise: 0
            readonly property real phase: (rise + index / 3) % 1

            x: 105 + 26 * phase - width / 2 + 8 * index
            y: 110 - 90 * phase
            size: 44
            name: "village/smoke"
            scale: 0.5 + phase
            opacity: Math.min(4 * phase, 1 - phase)

            NumberAnimation on rise  {
                from: 0
                to: 1
                duration: 2600
                loops: Animation.Infinite
            }
        }
    }
    Effect {
        id: cloud
        x: 120
        y: 150
        path: ".cloudPop"
        duration: 1650
        onProgressChanged: if (progress === 0 || progress < 0.1 && !regrow.running)
            regrow.restart()

        Repeater {
            model: cloud.playing ? 7 : 0

            Picture {
                readonly property real angle: index * 0.9
                readonly property real reach: index === 0 ? 0 : 46 + 40 * Math.max(0, 5 * cloud.progress - 4)

                x: reach * Math.cos(angle) - width / 2
                y: 0.7 * reach * Math.sin(angle) - height / 2
                size: 104
                name: "village/dust"
                scale: Math.min(1, cloud.progress * 7) * (1 + 0.12 * Math.sin(cloud.progress * 30 + index * 2))
                opacity: Math.min(1, 5 * (1 - cloud.progress))
            }
        }
        Picture {
            x: -10
            y: -105
            size: 84
            visible: cloud.playing && cloud.progress < 0.75
            name: "village/hammer"
            transformOrigin: Item.BottomRight
            rotation: 35 - 60 * Math.abs(Math.sin(cloud.progress * 17))
        }
    }
    Burst {
        x: 120
        y: 130
        path: ".starEffect"
        // The first star's help comes as the stars leap: they wait for it out of sight, not frozen in the air.
        about: path
        icon: "star"
        count: 9
        reach: 120
    }
    Burst {
        id: hit
        x: 120
        y: 150
        path: ".hitEffect"
        icon: "village/smoke"
        count: 12
        reach: 130
    }
}
