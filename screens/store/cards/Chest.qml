import QtQuick
import Tollbrisk
import "../../kit"

// The chest rattles in the middle, bursts open, sinks to the foot of the page and throws out its cards.
Section {
    id: root

    readonly property bool open: widget.state === "open"
    property real opened: open ? 1 : 0
    readonly property int columns: Math.min(total.value, total.value === 6 || total.value === 9 ? 3 : 4)
    readonly property int lines: Math.ceil(total.value / Math.max(1, columns))
    readonly property real cardWidth: lines > 2 ? 118 : columns === 4 ? 120 : columns === 3 ? 152 : 200

    // The notices keep off the cards and the title, and lie over the chest, which has no words.
    readonly property bool onTop: App.covering >= 0 && visible && widget.shown && !App.covered(widget.fullPath)

    path: "@"
    function tellFrame() {
        if (onTop)
            App.dialogFrame = Qt.rect(0, 0, 540, 600);
    }
    onOnTopChanged: tellFrame()
    onOpenChanged: {
        if (open)
            sparks.play();
    }

    Connections {
        target: App
        function onCoveringChanged() {
            root.tellFrame();
        }
    }
    Link {
        id: total
        path: ".cardCount"
    }
    Link {
        id: cards
        path: ".cardItemList"
    }
    Dim {
        gradient: Shade {
            from: "#150828"
            to: "#4a2090"
        }
    }
    Rays {
        anchors.centerIn: chest
        width: 760
        opacity: 0.4 + 0.5 * root.opened
    }
    Ribbon {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 22
        width: 420
        path: ".chestName"
    }
    Chip {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 96
        width: 320
        visible: festival.shown
        tag: "chestFestival"
        icon: "gift"

        Link {
            id: festival
            path: ".festivalTitle"
        }
    }
    Item {
        id: chest

        // Where the lid meets the box, in all the chests' pictures.
        readonly property real seam: height * 0.47

        x: 140
        y: 350 + 280 * root.opened
        width: 260
        height: 260
        scale: 1.25 - 0.45 * root.opened

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: chest.seam - height / 2 - 20
            name: "kit/glow"
            size: 340
            opacity: root.opened
        }
        // The lid swings up on its hinge at the left corner of the box and stays on it, so that the chest stands open.
        Item {
            x: 14 * root.opened
            y: -6 * root.opened
            width: parent.width
            height: chest.seam + 1
            clip: true
            rotation: -32 * root.opened
            transformOrigin: Item.BottomLeft

            Picture {
                path: ".chestImage"
                size: chest.width
            }
        }
        Plate {
            x: 30
            y: chest.seam - height + 6
            width: 200
            height: 96 * root.opened
            visible: root.open
            radius: 6
            gradient: Shade {
                from: "#ffac12"
                to: "#fffde0"
            }

            Picture {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: 4
                name: "cards"
                size: 110
                scale: root.opened
            }
        }
        Item {
            y: chest.seam
            width: parent.width
            height: parent.height - y
            clip: true

            Picture {
                y: -chest.seam
                path: ".chestImage"
                size: chest.width
            }
        }
        SequentialAnimation on x  {
            running: !root.open
            loops: Animation.Infinite
            alwaysRunToEnd: true

            NumberAnimation {
                to: 131
                duration: 40
            }
            NumberAnimation {
                to: 149
                duration: 70
            }
            NumberAnimation {
                to: 140
                duration: 40
            }
        }
    }
    Burst {
        id: sparks
        x: 270
        y: 480
        icon: "star"
        reach: 320
    }
    Repeater {
        model: cards.rows

        PlayingCard {
            property int place: index
            property real flown: 0
            readonly property real homeX: 270 + (place % root.columns - (root.columns - 1) / 2) * (width + 10)
            readonly property real homeY: 386 + (Math.floor(place / root.columns) - (root.lines - 1) / 2) * (height + 10)

            x: 270 + (homeX - 270) * flown - width / 2
            y: 730 + (homeY - 730) * flown - height / 2
            width: root.cardWidth
            scale: 0.2 + 0.8 * flown
            Scope.path: cards.fullPath + "." + place
            // A card that is being removed has the index -1, which must not reach its paths.
            Component.onCompleted: place = index

            NumberAnimation on flown  {
                to: 1
                duration: 480
                easing.type: Easing.OutBack
            }
        }
    }
    Stack {
        y: 100
        path: ".blankNote"

        Body {
            width: 480
            tag: "chestBlank"
            light: true
        }
    }
    BigButton {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 868
        width: 260
        path: "@.close"
    }
    Confetti {
        anchors.fill: parent
        path: ".rareCard"
    }
    Behavior on opened  {
        NumberAnimation {
            duration: 420
            easing.type: Easing.OutCubic
        }
    }
}
