import QtQuick
import Tollbrisk
import "../../kit"

// The CardItemManager of the nearest scope. It flips when it is turned over. Set only its width.
Item {
    id: root

    readonly property bool faceUp: card.state === "face"
    property real turn: faceUp ? 1 : 0
    readonly property var tones: Theme.tones(colour.text || "purple")

    width: 120
    height: width * 4 / 3
    visible: card.shown

    Link {
        id: card
        path: "."
    }
    Link {
        id: colour
        path: ".setColor"
    }
    Item {
        anchors.fill: parent
        transform: Scale {
            origin.x: root.width / 2
            origin.y: root.height / 2
            xScale: Math.max(0.02, Math.abs(2 * root.turn - 1))
            yScale: 1 + 0.14 * Math.sin(Math.PI * root.turn)
        }

        Picture {
            anchors.fill: parent
            visible: !face.visible
            name: "cards/back"
        }
        Rectangle {
            id: face
            anchors.fill: parent
            anchors.margins: root.width * 0.07
            visible: root.turn > 0.5
            gradient: Shade {
                from: root.tones.light
                to: root.tones.dark
            }

            Picture {
                anchors.centerIn: image
                name: "kit/glow"
                size: parent.width
            }
            Picture {
                id: image
                anchors.horizontalCenter: parent.horizontalCenter
                y: root.width * 0.22
                path: ".cardImage"
                size: root.width * 0.66
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: root.width * 0.27
                color: "#90200828"

                Caption {
                    anchors.fill: parent
                    anchors.margins: root.width * 0.04
                    anchors.topMargin: 0
                    path: ".cardName"
                    size: root.width * 0.125
                    outline: 1.5
                }
            }
        }
        // The frame round the face, whose middle is open.
        Picture {
            anchors.fill: parent
            path: ".cardBody"
            seeThrough: true
        }
        Stars {
            anchors.horizontalCenter: parent.horizontalCenter
            y: root.width * 0.02
            visible: face.visible
            path: ".stars"
            size: root.width * 0.21
        }
    }
    Badge {
        y: root.height * 0.6 - height / 2
        visible: widget.shown && face.visible
        path: ".countText"
        tint: isNaN(Number(text)) ? "red" : "blue"
    }
    Behavior on turn  {
        NumberAnimation {
            duration: 280
        }
    }
}
