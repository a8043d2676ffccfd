import QtQuick
import "../kit"

// The hammer that falls on (0, 0), and what meets it there: a blast, a shield or a cow, and then the lion.
Item {
    id: root

    // Where on the page the blow lands.
    property real pageX

    // How far `progress` has come between two of its values.
    function phase(progress, from, to) {
        return Math.max(0, Math.min(1, (progress - from) / (to - from)));
    }

    Effect {
        id: block

        path: ".blockPop"
        duration: 1500

        Item {
            x: 14 * Math.sin(block.progress * 50) * (1 - root.phase(block.progress, 0, 0.4))
            visible: block.playing
            scale: 0.7 + 0.3 * root.phase(block.progress, 0, 0.05)
            opacity: 1 - root.phase(block.progress, 0.8, 1)

            Rays {
                anchors.centerIn: parent
                width: 380
            }
            Rectangle {
                anchors.centerIn: parent
                width: 180 + 520 * root.phase(block.progress, 0, 0.4)
                height: width
                radius: width / 2
                color: "#4080d8ff"
                border.color: "white"
                border.width: 8
                opacity: 1 - root.phase(block.progress, 0, 0.4)
            }
            Picture {
                anchors.centerIn: parent
                size: 230
                name: block.cue.picture
            }
        }
    }
    Burst {
        y: -70
        path: ".blockPop"
        icon: "kit/spark"
        count: 12
    }
    Effect {
        id: swing

        readonly property bool blocked: cue.text === "blocked"
        readonly property real windUp: Math.sin(root.phase(progress, 0, 0.46) * Math.PI / 2)
        readonly property real fall: Math.pow(root.phase(progress, 0.46, 0.6), 3)
        readonly property real recoil: root.phase(progress, blocked ? 0.6 : 0.72, 1)

        path: ".hammer"
        duration: 1500
        // It swings in from the side that has more room.
        transform: Scale {
            xScale: root.pageX > 270 ? -1 : 1
        }

        Picture {
            x: 115 + 260 * (1 - swing.windUp) + (swing.blocked ? 300 * swing.recoil : 0)
            y: (swing.blocked ? -450 : -370) - (swing.blocked ? 260 * swing.recoil : 0)
            width: 200
            height: 280
            visible: swing.playing
            name: "strikes/hammer"
            transformOrigin: Item.Bottom
            rotation: -30 + 65 * swing.windUp - 125 * swing.fall + (swing.blocked ? 420 : 35) * swing.recoil
            opacity: Math.min(swing.progress * 10, 1 - swing.recoil * swing.recoil)
        }
    }
    Effect {
        id: blast

        path: ".attackPop"
        duration: 600

        Rectangle {
            x: -540
            y: -960
            width: 1080
            height: 1920
            visible: blast.playing
            opacity: 0.7 * (1 - root.phase(blast.progress, 0, 0.35))
        }
        Picture {
            anchors.centerIn: parent
            size: 280
            visible: blast.playing
            name: "strikes/blast"
            scale: 0.4 + 0.8 * Math.sqrt(blast.progress)
            rotation: 25 * blast.progress
            opacity: 1 - root.phase(blast.progress, 0.5, 1)
        }
    }
    Burst {
        path: ".attackPop"
        count: 20
    }
    Effect {
        id: lion

        readonly property real leap: root.phase(progress, 0, 0.55)

        path: ".lionPop"
        duration: 1200

        Picture {
            x: -520 * (1 - lion.leap) - width / 2
            y: -220 * Math.sin(lion.leap * Math.PI) - height / 2
            size: 220
            visible: lion.playing
            name: lion.cue.picture
            rotation: 30 * (lion.leap - 0.7)
        }
        Picture {
            anchors.centerIn: parent
            size: 260
            visible: lion.playing && lion.leap === 1
            name: "strikes/claws"
            scale: 0.3 + 0.7 * root.phase(lion.progress, 0.55, 0.65)
            opacity: 1 - root.phase(lion.progress, 0.85, 1)
        }
    }
}
