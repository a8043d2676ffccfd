import QtQuick
import "../kit"

// How the attack or raid went, and its reward.
Section {
    id: root

    readonly property bool blocked: widget.state === "blocked"

    path: "@"
    width: 540
    height: 960

    Dim {
    }
    Rays {
        anchors.centerIn: emblem
        width: 560
    }
    Confetti {
        anchors.fill: parent
        running: root.visible && !root.blocked
    }
    Item {
        id: card

        x: 40
        y: 390
        width: 460
        height: 300

        Surface {
            anchors.fill: parent
            tint: root.blocked ? "blue" : "purple"
            radius: 34
        }
        Card {
            x: 14
            y: 14
            width: 432
            height: 268
            radius: 24
        }
        Ribbon {
            x: 20
            y: -34
            width: 420
            height: 76
            path: ".titleText"
        }
        Avatar {
            id: face
            anchors.left: parent.left
            anchors.leftMargin: 34
            y: 62
            size: 84
            path: ".avatar"
        }
        Body {
            anchors.left: face.right
            anchors.leftMargin: 14
            anchors.verticalCenter: face.verticalCenter
            width: 296
            align: Qt.AlignLeft
            path: ".storyText"
        }
        Inset {
            x: 34
            y: 168
            width: 392
            height: 88
            dark: true
        }
        Amount {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 212 - height / 2
            size: 36
            maxWidth: 370
            icon: "coins"
            path: ".coinText"
            scale: 1 + 0.25 * Math.sin(Math.min(1, pop.progress * 3) * Math.PI)
        }
        Chip {
            id: bet
            x: 140
            y: 268
            width: 180
            height: 44
            icon: ""
            path: ".modeText"
        }
        PopIn {
            target: bet
            from: 3
        }
        PopIn {
            target: card
        }
    }
    Picture {
        id: emblem
        anchors.horizontalCenter: parent.horizontalCenter
        y: 150
        size: 200
        name: root.blocked ? "shield" : root.widget.state || "attack"
    }
    PopIn {
        target: emblem
        from: 0
        duration: 450
    }
    BigButton {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 730
        width: 260
        height: 80
        path: ".collectButton"
        tag: "collect"
    }
    Burst {
        id: pop
        x: 270
        y: 600
        path: ".coinPop"
        count: 24
        reach: 300
    }
}
